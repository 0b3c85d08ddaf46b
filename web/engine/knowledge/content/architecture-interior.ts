import { resolvedBy, type DomainContent } from "../types";

// Architecture and interior design: code, structure and permits gate everything, so most points are constraints.
export const content: DomainContent = {
  defaultRequirements: [
    { text: "Design must comply with applicable local building codes and zoning ordinances", category: "constraint" },
    {
      text: "Layout must meet ADA/accessibility requirements where applicable (egress width, clearances, ramp slopes)",
      category: "constraint",
    },
    {
      text: "Specify structural, mechanical (HVAC), electrical, and plumbing coordination points before finish selection",
      category: "functional",
    },
    { text: "Provide a material and finish schedule with sourcing/lead-time notes", category: "functional" },
    { text: "Define occupancy type and expected occupant load for the space", category: "constraint" },
    { text: "Account for permitting and inspection milestones in the project timeline", category: "preference" },
  ],
  ambiguityChecklist: [
    {
      field: "project scope",
      description:
        "Project scope (new build, addition, renovation, tenant fit-out, interior-only refresh) is unspecified",
      isResolved: resolvedBy(
        /\b(?:new[- ]build|new construction|ground[- ]up|addition|extension|renovat\w*|remodel\w*|fit[- ]?out|tenant improvement|gut job|refresh|restoration|interior[- ]only|redesign)\b/i,
      ),
    },
    {
      field: "occupancy type",
      description:
        "Occupancy type (residential, office, retail, restaurant/assembly, healthcare, educational) is unspecified",
      isResolved: resolvedBy(
        /\b(?:residential|home|house|apartment|condo|flat|office|commercial|retail|shop|restaurant|cafe|bar|assembly|healthcare|clinic|school|classroom|educational|hotel|warehouse|industrial|mixed[- ]use|occupancy)\b/i,
      ),
    },
    {
      field: "square footage",
      description: "Floor area of the space (square feet or square meters) is unspecified",
      isResolved: resolvedBy(
        /\b\d[\d,.]{0,12}[\s-]{0,2}(?:sq\.?[\s-]?(?:ft|feet|m)|square[\s-](?:feet|foot|meters?|metres?)|m2|ft2|sf|sqm|sqft)\b|\b(?:square footage|floor area|footprint)\b/i,
      ),
    },
    {
      field: "budget tier",
      description:
        "Budget tier (builder-grade, mid-range, high-end/luxury) or a construction budget figure is unspecified",
      isResolved: resolvedBy(
        /\b(?:budget|builder[- ]grade|economy|mid[- ]range|mid[- ]tier|high[- ]end|luxury|premium|affordable|low[- ]cost)\b|[$€£]\s?\d/i,
      ),
    },
    {
      field: "code jurisdiction",
      description: "Governing code jurisdiction (city/county, state or country, IBC/IRC edition) is unspecified",
      isResolved: resolvedBy(
        /\b(?:ibc|irc|nfpa|building codes?|jurisdiction|county|municipal\w*|zoning|permit\w*|eurocode|title 24|city of|state of)\b/i,
      ),
    },
    {
      field: "accessibility requirements",
      description:
        "Accessibility requirements (ADA, local accessibility code, aging-in-place, universal design) are unspecified",
      isResolved: resolvedBy(
        /\b(?:ada|accessib\w*|wheelchair|universal design|aging[- ]in[- ]place|barrier[- ]free|ansi a117)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "site and zoning analysis",
      dependsOn: [],
      note: "Setbacks, height limits, lot coverage, orientation and existing conditions that bound what can be built",
    },
    {
      component: "programming and space plan",
      dependsOn: ["site and zoning analysis"],
      note: "List of rooms and functions with target areas, adjacencies and occupant counts",
    },
    {
      component: "schematic design (floor plans)",
      dependsOn: ["programming and space plan"],
      note: "Dimensioned floor plans and massing that place the program within the site and code limits",
    },
    {
      component: "structural coordination",
      dependsOn: ["schematic design (floor plans)"],
      note: "Engineer review of load paths, spans, openings and any change to bearing walls or foundations",
    },
    {
      component: "MEP coordination (mechanical/electrical/plumbing)",
      dependsOn: ["schematic design (floor plans)"],
      note: "Routing of ducts, circuits, panels, supply and drain lines so systems fit the plan and ceiling depths",
    },
    {
      component: "construction documents",
      dependsOn: ["structural coordination", "MEP coordination (mechanical/electrical/plumbing)"],
      note: "Permit-ready drawing set: plans, sections, elevations, details and schedules a contractor can price and build from",
    },
    {
      component: "material and FF&E schedule",
      dependsOn: ["schematic design (floor plans)"],
      note: "Finishes, fixtures, furniture and equipment with quantities, product codes, suppliers and lead times",
    },
    {
      component: "lighting plan",
      dependsOn: ["MEP coordination (mechanical/electrical/plumbing)"],
      note: "Fixture layout, switching, dimming and lighting levels per room, coordinated with the electrical design",
    },
    {
      component: "permitting package",
      dependsOn: ["construction documents"],
      note: "Application drawings, code analysis, energy compliance and forms submitted to the building department",
    },
    {
      component: "construction administration",
      dependsOn: ["permitting package"],
      note: "Site visits, RFIs, submittal review, change orders, inspections and the final punch list",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "building code compliance",
      note: "Run a code analysis early (occupancy group, construction type, allowable area, egress, fire separation) and design to the edition the jurisdiction has adopted",
      category: "constraints",
    },
    {
      aspect: "structural feasibility",
      note: "Confirm spans, new openings and added loads (stone counters, rooftop units, tubs) with a licensed structural engineer before committing to the layout",
      category: "constraints",
    },
    {
      aspect: "HVAC load and routing",
      note: "Size heating and cooling from a load calculation and reserve chase and ceiling space for duct runs, returns and equipment access",
      category: "functionalRequirements",
    },
    {
      aspect: "electrical and plumbing rough-in",
      note: "Fix outlet, switch, fixture and drain locations before walls close; drain slopes and venting often decide where wet rooms can go",
      category: "functionalRequirements",
    },
    {
      aspect: "material specification and lead times",
      note: "Specify each material by product, finish and supplier, and order long-lead items (windows, custom millwork, imported tile) against the schedule",
      category: "functionalRequirements",
    },
    {
      aspect: "CAD/BIM software workflow",
      note: "Agree on the drawing tool and file exchange (DWG, RVT, IFC) with consultants up front so plans, models and schedules stay in one coordinated set",
      category: "preferences",
    },
    {
      aspect: "ceiling height and clearances",
      note: "Check minimum ceiling heights, headroom at stairs and soffits, and the depth that beams, ducts and recessed fixtures take out of the ceiling",
      category: "constraints",
    },
    {
      aspect: "moisture and vapor barrier detailing",
      note: "Detail flashing, vapor control and waterproofing at wet rooms, below-grade walls and the building envelope to prevent condensation, mold and rot",
      category: "functionalRequirements",
    },
  ],
  uxConsiderations: [
    {
      aspect: "circulation and wayfinding",
      note: "Lay out clear primary paths between entries, key rooms and exits, avoid routes through private spaces, and make destinations readable on arrival",
      category: "functionalRequirements",
    },
    {
      aspect: "furniture layout and clearances",
      note: "Place furniture to scale on the plan and keep working clearances (about 36 in walkways, 42 in between kitchen runs, door swings clear of fixtures)",
      category: "constraints",
    },
    {
      aspect: "natural light and daylighting",
      note: "Orient living and work spaces toward good daylight, and control glare and heat gain with overhangs, glazing choice or shading",
      category: "preferences",
    },
    {
      aspect: "acoustic comfort",
      note: "Separate noisy and quiet rooms, consider insulated partitions and soft finishes, and watch reverberation in open plans and hard-surfaced spaces",
      category: "preferences",
    },
    {
      aspect: "accessibility and universal design",
      note: "Provide accessible routes, door widths, turning circles and reach ranges required by code, and prefer level thresholds and lever hardware throughout",
      category: "constraints",
    },
    {
      aspect: "storage and functional adjacency",
      note: "Place storage where items are used and group rooms by workflow (kitchen near dining and entry, laundry near bedrooms, back-of-house near service access)",
      category: "functionalRequirements",
    },
    {
      aspect: "thermal comfort zoning",
      note: "Consider separate heating and cooling zones for rooms with different sun exposure, occupancy hours or internal heat loads",
      category: "preferences",
    },
  ],
  securityConsiderations: [
    {
      aspect: "means of egress",
      note: "Provide the number, width and separation of exits the occupant load calls for, with travel distances and door swings that meet code",
      category: "constraints",
    },
    {
      aspect: "fire and life safety systems",
      note: "Coordinate smoke and CO detection, sprinklers where required, fire-rated assemblies, emergency lighting and exit signage with the plan",
      category: "constraints",
    },
    {
      aspect: "access control",
      note: "Define who may enter which zones and how (keys, fobs, intercom, staff-only doors), and keep secured doors free to open from the inside for egress",
      category: "functionalRequirements",
    },
    {
      aspect: "structural integrity documentation",
      note: "Keep engineer-stamped calculations and drawings for every structural change so the work can be permitted, inspected and insured",
      category: "constraints",
    },
    {
      aspect: "hazardous material assessment",
      note: "Test older buildings for asbestos, lead paint and mold before demolition, and plan abatement by licensed contractors where they are found",
      category: "constraints",
    },
    {
      aspect: "child and vulnerable-occupant safety",
      note: "Consider guardrail heights and baluster spacing, window-opening limits, anti-scald valves and slip-resistant floors where children or elderly people live",
      category: "preferences",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "design concept and narrative",
      note: "Anchor the design in one clear concept (a material, a view, a way of living) that guides decisions from plan to hardware",
      category: "preferences",
    },
    {
      aspect: "material and finish palette",
      note: "Build a restrained palette of materials and finishes that age well together, and review physical samples under the room's actual light",
      category: "preferences",
    },
    {
      aspect: "lighting as design element",
      note: "Layer ambient, task and accent lighting, and use light to reveal texture, frame focal points and change the mood by time of day",
      category: "preferences",
    },
    {
      aspect: "spatial proportion and scale",
      note: "Size rooms, openings, ceiling heights and furniture in proportion to each other and to the people using them so spaces feel neither cramped nor cavernous",
      category: "functionalRequirements",
    },
    {
      aspect: "brand or client identity expression",
      note: "Translate the client's identity or brand into materials, color and details without turning the space into a logo display",
      category: "preferences",
    },
    {
      aspect: "indoor-outdoor connection",
      note: "Look for views, thresholds and openings that tie interiors to gardens, terraces or the street where climate and privacy allow",
      category: "preferences",
    },
  ],
  qaConsiderations: [
    {
      aspect: "code compliance review",
      note: "Review the drawings against the code analysis (egress, fire ratings, accessibility, energy) before submission, not after plan-check comments arrive",
      category: "constraints",
    },
    {
      aspect: "dimension and clash checking",
      note: "Check that dimensions close and that structure, ducts, pipes and fixtures do not collide, ideally with a coordinated model or overlay",
      category: "functionalRequirements",
    },
    {
      aspect: "material quantity takeoff accuracy",
      note: "Verify quantities of flooring, tile, paint and fixtures against the drawings with a waste allowance so orders and estimates are not short",
      category: "functionalRequirements",
    },
    {
      aspect: "missing scope identification",
      note: "Identify scope the request implies but does not state (demolition, patching, permits, utility upgrades, temporary protection) before pricing",
      category: "functionalRequirements",
    },
    {
      aspect: "punch-list and site verification",
      note: "Plan a walkthrough against the drawings and schedules to log defects, missing items and field changes before final acceptance",
      category: "preferences",
    },
    {
      aspect: "permit rejection risk",
      note: "Flag items likely to draw plan-check comments (incomplete egress, unstamped structural changes, missing energy forms) and resolve them before submission",
      category: "constraints",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "load-bearing removal vs no structural engineer",
      note: "Removing or altering a load-bearing wall without a structural engineer is high-risk and typically unpermittable — the load path needs a calculated beam, posts and footings, and an unengineered change can cause sagging, cracking or collapse.",
      category: "constraints",
      triggerA: /\bload[- ]bearing\b|\bbearing walls?\b|\bstructural walls?\b/i,
      triggerB:
        /\b(?:no|without(?: an?)?|skip(?:ping)?(?: the)?|(?:don'?t|do not) (?:want|need|have)(?: an?)?) (?:structural )?engineers?\b|\bno engineering\b/i,
    },
    {
      aspect: "timeline vs permitting process",
      note: "A completion date of days or a couple of weeks for work that needs a building permit is high-risk — plan review, corrections and staged inspections commonly take weeks to months, and building ahead of approval risks stop-work orders and tear-outs.",
      category: "constraints",
      triggerA: /\b(?:by tomorrow|this week|next week|in (?:a|one|two|2) weeks?|in \d{1,2} days|asap|overnight)\b/i,
      triggerB:
        /\bpermit(?:s|ted|ting)?\b|\b(?:structural|addition|extension|new construction|rewir\w*|replumb\w*|building department)\b/i,
    },
    {
      aspect: "budget vs custom high-end finishes",
      note: "A minimal or fixed low budget stated alongside custom millwork, natural stone, designer fixtures or luxury finishes is a known-infeasible combination — those items alone can consume a modest budget before any construction cost.",
      category: "constraints",
      triggerA:
        /\b(?:no|zero|shoestring|minimal|tight|small|limited|low) budget\b|\b(?:cheap|inexpensive|on a budget)\b/i,
      triggerB:
        /\b(?:custom (?:millwork|cabinetry|joinery|built-ins)|marble|natural stone|designer fixtures?|luxury finish\w*|high[- ]end finish\w*|bespoke)\b/i,
    },
    {
      aspect: "occupancy load vs single egress",
      note: "A large occupant load (assembly space, event hall, 50 or more people) served by a single exit is a known-infeasible combination — building codes require two or more separated exits above low occupant loads, so the plan will fail review.",
      category: "constraints",
      triggerA:
        /\b(?:\d{3,5}|[5-9]\d) (?:people|occupants|guests|seats|persons)\b|\b(?:assembly|event hall|banquet|auditorium|nightclub|large occupancy)\b/i,
      triggerB: /\b(?:single|one|only one) (?:exit|egress|door|stair(?:case|way)?)\b|\bsingle[- ]egress\b/i,
    },
  ],
};
