import type { DomainContent } from "../types";
import { resolvedBy } from "../types";

export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "Define target render engine (Cycles vs. Eevee) for the expected visual fidelity/performance tradeoff",
      category: "functional",
    },
    {
      text: "Clean, non-overlapping topology suitable for the intended use (animation, game export, or still render)",
      category: "constraint",
    },
    { text: "Define export format and destination (game engine, render farm, archival)", category: "constraint" },
    { text: "UV layout should avoid stretching/overlap for texture painting or baking", category: "preference" },
  ],
  ambiguityChecklist: [
    {
      field: "purpose",
      description: "What the model is for (game asset, animation, 3D print, still render, VR/AR) is unspecified",
      isResolved: resolvedBy(
        /\b(game[- ](?:asset|engine|ready)|unity|unreal|godot|3d print(?:ing|ed)?|printable|animation|animated|still render|product shot|archviz|visuali[sz]ation|vr|ar|film|vfx|portfolio|turntable)\b/i,
      ),
    },
    {
      field: "topology target",
      description: "Target topology and polycount (low-poly, mid-poly, subdivision, sculpt) is unspecified",
      isResolved: resolvedBy(
        /\b(low[- ]?poly|high[- ]?poly|mid[- ]?poly|polycount|poly budget|tris|triangles|quads?|subdivision|subd|retopo(?:logy)?|sculpt(?:ed|ing)?|\d+k? (?:tris|polys|faces|verts))\b/i,
      ),
    },
    {
      field: "rigging needs",
      description: "Whether the model needs a rig (armature, facial rig, shape keys, or none) is unspecified",
      isResolved: resolvedBy(
        /\b(rig(?:s|ged|ging)?|armature|bones|skinning|weight paint(?:ing)?|shape ?keys|blend ?shapes|ik|static (?:mesh|prop|model)|no rig)\b/i,
      ),
    },
    {
      field: "render engine",
      description: "Render engine (Cycles, EEVEE, Workbench or an external renderer) is unspecified",
      isResolved: resolvedBy(
        /\b(cycles|eevee|workbench|octane|redshift|arnold|renderman|luxcore|path trac(?:ed|ing)|real-?time render(?:ing)?)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "base mesh / blockout",
      dependsOn: [],
      note: "Rough primitive blockout fixing proportions, silhouette and real-world scale before any detail",
    },
    {
      component: "topology / retopology",
      dependsOn: ["base mesh / blockout"],
      note: "Clean quad-based topology with edge loops where the mesh deforms, at the agreed polycount",
    },
    {
      component: "UV unwrap",
      dependsOn: ["topology / retopology"],
      note: "Seams placed out of sight, islands at consistent texel density, packed for baking or painting",
    },
    {
      component: "texturing / materials",
      dependsOn: ["UV unwrap"],
      note: "PBR materials and textures (base color, roughness, normal, metallic), painted or procedural and baked where needed",
    },
    {
      component: "rigging",
      dependsOn: ["topology / retopology"],
      note: "Armature with deform and control bones, weight painting and constraints, tested through extreme poses",
    },
    {
      component: "render / export",
      dependsOn: ["texturing / materials"],
      note: "Final lighting and render settings, or export to the target format (FBX, glTF, OBJ, STL) with correct scale and axes",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "topology",
      category: "functionalRequirements",
      note: "Use all-quad topology with edge loops around joints and facial features on deforming meshes; triangles are fine on static game props",
    },
    {
      aspect: "polycount budget",
      category: "constraints",
      note: "Set a triangle budget per asset from the target (mobile props in the low thousands, hero characters far more) and check it before export",
    },
    {
      aspect: "render engine",
      category: "functionalRequirements",
      note: "Choose Cycles for physically accurate path-traced stills and EEVEE for fast previews and stylized renders; materials behave differently in each",
    },
    {
      aspect: "rigging",
      category: "functionalRequirements",
      note: "Build a deform armature with clean weights plus a control rig (IK/FK, pole targets), with bone names compatible with the export target",
    },
    {
      aspect: "export format",
      category: "constraints",
      note: "Pick the format from the destination (glTF or FBX for engines, STL or 3MF for printing, USD or Alembic for pipelines) and apply transforms first",
    },
    {
      aspect: "file organization",
      category: "preferences",
      note: "Organize the .blend with named collections, objects and materials, and pack or relatively link textures so the file opens elsewhere",
    },
  ],
  uxConsiderations: [
    {
      aspect: "viewport ergonomics",
      category: "preferences",
      note: "Keep the scene light in the viewport (simplified modifiers, proxies, hidden collections) so modeling stays responsive",
    },
    {
      aspect: "material feedback",
      category: "preferences",
      note: "Preview materials in Material Preview or rendered mode under a neutral HDRI to judge them before the final lighting",
    },
    {
      aspect: "asset naming",
      category: "functionalRequirements",
      note: "Name objects, meshes, materials, bones and actions by one convention (e.g. SM_, SK_, M_ prefixes) so they import cleanly into engines",
    },
    {
      aspect: "lighting setup",
      category: "preferences",
      note: "Use a simple three-point or HDRI setup for presentation renders, the same across assets so they can be compared",
    },
  ],
  securityConsiderations: [
    {
      aspect: "linked file paths",
      category: "constraints",
      note: "Use relative paths or pack resources before sharing; absolute paths break on other machines and reveal local user names and folders",
    },
    {
      aspect: "embedded scripts",
      category: "constraints",
      note: "Treat .blend files from others with care: embedded Python scripts can run code, so keep Auto Run Python Scripts off for untrusted files",
    },
    {
      aspect: "asset provenance",
      category: "preferences",
      note: "Record the source and license of every downloaded model, texture and HDRI so the final asset can be shipped or sold legally",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "silhouette read",
      category: "preferences",
      note: "Check the model's silhouette in solid black from the main camera angles; a strong silhouette reads before any texture does",
    },
    {
      aspect: "material storytelling",
      category: "preferences",
      note: "Use wear, dirt and color variation to tell the object's history, placed where hands and weather would touch it",
    },
    {
      aspect: "lighting mood",
      category: "preferences",
      note: "Light for mood with a clear key light, controlled contrast and color temperature, rather than flat, even lighting",
    },
    {
      aspect: "stylization consistency",
      category: "constraints",
      note: "Keep proportions, bevel sizes, texel density and shading style consistent across every asset in the set",
    },
  ],
  qaConsiderations: [
    {
      aspect: "non-manifold geometry",
      category: "constraints",
      note: "Check for non-manifold edges, flipped normals, loose vertices and overlapping faces (Select All by Trait, 3D-Print Toolbox) before export",
    },
    {
      aspect: "UV overlap",
      category: "constraints",
      note: "Verify UV islands do not overlap (unless mirroring is intended) and stay inside the 0-1 space used for baking and lightmaps",
    },
    {
      aspect: "scale and units",
      category: "functionalRequirements",
      note: "Model in real-world units with scale and rotation applied, and confirm size and axes match in the target engine or slicer",
    },
    {
      aspect: "export validation",
      category: "functionalRequirements",
      note: "Re-import the exported file into the target tool and check that materials, animations, normals and hierarchy arrived intact",
    },
    {
      aspect: "poly budget compliance",
      category: "constraints",
      note: "Confirm each asset's final triangle count, with the modifiers applied at export, fits the agreed budget",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "real-time budget vs. cinematic detail",
      category: "constraints",
      triggerA: /\b(real-?time|game[- ]ready|game asset|mobile|vr|low[- ]?poly|webgl|three\.js)\b/i,
      triggerB:
        /\b(cinematic|film[- ]quality|photoreal(?:istic)?|hyper-?realistic|millions of polygons|sculpted detail|8k textures?|high[- ]?poly)\b/i,
      note: "A real-time, game or mobile budget alongside cinematic, film-quality or photoreal detail is infeasible as stated — that detail has to be baked into normal maps on a low-poly mesh, or the asset will not run at interactive frame rates.",
    },
    {
      aspect: "render deadline vs. path tracing",
      category: "constraints",
      triggerA: /\b(by tomorrow|tonight|overnight|in (?:an|one|1|a few) hours?|asap|today)\b/i,
      triggerB:
        /\b(cycles|path trac(?:ed|ing)|4k animation|\d+ frames|animation render|full animation|high samples?)\b/i,
      note: "A very short render deadline alongside path-traced Cycles output, especially an animation, is high-risk — each frame can take minutes on one machine, so the schedule needs EEVEE, fewer samples with denoising, or a render farm.",
    },
  ],
};
