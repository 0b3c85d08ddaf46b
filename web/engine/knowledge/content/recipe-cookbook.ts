import { resolvedBy, type DomainContent } from "../types";

// Recipes and cookbooks: a recipe is an instruction someone follows with real food, so accuracy and allergens come first.
export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "List ingredients in order of use with precise, consistent units of measurement (volume and/or weight)",
      category: "functional",
    },
    {
      text: "Format steps as clear, numbered, sequential instructions rather than dense paragraphs",
      category: "functional",
    },
    { text: "State yield/serving size and prep/cook time for every recipe", category: "constraint" },
    {
      text: "Flag common allergens and note reliable dietary substitutions (vegan, gluten-free, dairy-free) where applicable",
      category: "constraint",
    },
    {
      text: "Test each recipe as written before publishing to confirm quantities, timing, and instructions actually produce the intended result",
      category: "constraint",
    },
    { text: "Keep tone and voice consistent across all recipes in the collection", category: "preference" },
  ],
  ambiguityChecklist: [
    {
      field: "measurement system",
      description:
        "Measurement system (US cups and ounces, metric grams and milliliters, weights for baking, or both) is unspecified",
      isResolved: resolvedBy(
        /\b(?:metric|imperial|us (?:customary|units|measurements)|cups?|tablespoons?|tbsp|teaspoons?|tsp|ounces?|oz|pounds?|lbs?|grams?|\d{1,4}\s?g|kilograms?|kg|milliliters?|millilitres?|ml|liters?|litres?|by weight|weights?|both (?:units|systems))\b/i,
      ),
    },
    {
      field: "dietary scope",
      description:
        "Dietary scope (no restrictions, vegetarian, vegan, gluten-free, dairy-free, allergen-free, halal, kosher, low-sodium) is unspecified",
      isResolved: resolvedBy(
        /\b(?:vegetarian|vegan|plant[- ]based|gluten[- ]free|dairy[- ]free|nut[- ]free|egg[- ]free|allerg\w*|keto|paleo|low[- ](?:carb|fat|sodium|sugar)|diabetic|halal|kosher|whole30|fodmap|pescatarian|no (?:dietary )?restrictions|omnivore|dietary)\b/i,
      ),
    },
    {
      field: "skill level",
      description:
        "Target cook's skill level (beginner, confident home cook, advanced, professional kitchen) is unspecified",
      isResolved: resolvedBy(
        /\b(?:beginners?|novices?|first[- ]time cooks?|easy|simple|kids|children|students?|home cooks?|intermediate|advanced|experienced|professional|chefs?|culinary school|restaurant kitchen|skill level)\b/i,
      ),
    },
    {
      field: "photography/styling needs",
      description:
        "Photography and styling needs (hero shot per recipe, step-by-step photos, illustrations, text only) are unspecified",
      isResolved: resolvedBy(
        /\b(?:photos?|photograph\w*|pictures?|images?|food styl\w*|styling|hero shots?|step[- ]by[- ]step (?:photos|images|shots)|process shots?|illustrat\w*|text[- ]only|no (?:photos|images|pictures))\b/i,
      ),
    },
    {
      field: "yield/serving size",
      description: "Yield or serving size (servings per recipe, batch size, pan size) is unspecified",
      isResolved: resolvedBy(
        /\b(?:serves|servings?|portions?|yields?|makes \d{1,3}|feeds|for (?:\d{1,3}|one|two|four|six|eight|a crowd|a family)|batch (?:size|of)|dozen|\d{1,2}[- ]inch (?:pan|tin))\b/i,
      ),
    },
    {
      field: "format/output medium",
      description:
        "Output medium (printed cookbook, ebook or PDF, blog post with recipe card, recipe app, index cards) is unspecified",
      isResolved: resolvedBy(
        /\b(?:cookbook|book|print\w*|ebook|e-book|pdf|blog|website|recipe cards?|index cards?|app|zine|newsletter|instagram|video|markdown|json|structured data|schema\.org)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "recipe concept/collection outline",
      dependsOn: [],
      note: "Theme, chapters and recipe list with the purpose of each recipe and the balance across courses, seasons and difficulty",
    },
    {
      component: "ingredient list format",
      dependsOn: ["recipe concept/collection outline"],
      note: 'Ingredients in order of use with quantity, unit, item and preparation (e.g. "2 cloves garlic, minced") in one fixed style',
    },
    {
      component: "step-by-step instruction format",
      dependsOn: ["recipe concept/collection outline"],
      note: "Numbered steps with one main action each, visual doneness cues, temperatures and times",
    },
    {
      component: "yield/timing metadata block",
      dependsOn: ["recipe concept/collection outline"],
      note: "Servings or yield, prep, cook and total time, equipment and make-ahead notes in a consistent header",
    },
    {
      component: "dietary variation notes",
      dependsOn: ["ingredient list format"],
      note: "Allergen flags and tested substitutions for common diets, with how each change affects the result",
    },
    {
      component: "recipe testing pass",
      dependsOn: ["ingredient list format", "step-by-step instruction format"],
      note: "Cooking each recipe exactly as written, ideally by an independent tester, recording times, yields and fixes",
    },
    {
      component: "food photography/styling plan",
      dependsOn: ["recipe concept/collection outline"],
      note: "Shot list, props, surfaces, lighting and styling direction per recipe and chapter",
    },
    {
      component: "layout/typographic system",
      dependsOn: ["ingredient list format", "step-by-step instruction format"],
      note: "Page or screen templates for headnote, ingredients, steps and metadata that stay readable while cooking",
    },
    {
      component: "index/navigation structure",
      dependsOn: ["recipe concept/collection outline"],
      note: "Index by recipe, main ingredient and diet, plus chapter navigation or tags for digital formats",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "measurement consistency",
      note: "Use one unit style throughout (abbreviations, fractions or decimals), and give weights for baking where volume measures are unreliable",
      category: "constraints",
    },
    {
      aspect: "unit conversion accuracy",
      note: "Convert by ingredient density rather than a generic cup-to-gram factor (a cup of flour and a cup of sugar weigh very differently), and round sensibly",
      category: "functionalRequirements",
    },
    {
      aspect: "output/publishing format",
      note: "Pick the publishing format early: print needs fixed layouts, while web recipes benefit from Recipe structured data (schema.org) for search and recipe cards",
      category: "functionalRequirements",
    },
    {
      aspect: "recipe scaling logic",
      note: "If recipes scale, scale quantities but flag what does not scale linearly (leavening, salt, spices, pan size, cooking time)",
      category: "functionalRequirements",
    },
    {
      aspect: "nutritional data sourcing",
      note: "Compute nutrition from a recognised database (e.g. USDA FoodData Central) per serving, state the source, and avoid health claims the data does not support",
      category: "constraints",
    },
    {
      aspect: "searchability/tagging",
      note: "Consider tagging recipes by course, main ingredient, diet, time and occasion so readers can filter and find them quickly",
      category: "preferences",
    },
    {
      aspect: "version control for recipe edits",
      note: "Consider keeping dated versions of each recipe with the tester's notes, so a fix in one edition is not lost in the next",
      category: "preferences",
    },
  ],
  uxConsiderations: [
    {
      aspect: "scannable step formatting",
      note: "Keep steps short with the key action and quantity easy to spot, so a cook can glance back at the page mid-task and find their place",
      category: "functionalRequirements",
    },
    {
      aspect: "ingredient-to-step mapping",
      note: "Consider listing ingredients in the order steps use them, and grouping them by component (dough, filling, sauce) for complex recipes",
      category: "preferences",
    },
    {
      aspect: "mise en place clarity",
      note: "Consider putting prep (chopped, softened, room temperature) in the ingredient list and calling out anything to start ahead",
      category: "preferences",
    },
    {
      aspect: "kitchen-usable layout",
      note: "Consider keeping each recipe on one spread or screen, with type large enough to read from the counter and no page turn mid-step",
      category: "preferences",
    },
    {
      aspect: "skill-level appropriate language",
      note: "Explain techniques (fold, temper, deglaze) for beginners or link to a technique page, and skip hand-holding for advanced audiences",
      category: "functionalRequirements",
    },
    {
      aspect: "visual cues for timing",
      note: "Consider pairing times with visible cues (golden brown, bubbling at the edges, an internal temperature), since ovens and stoves vary",
      category: "preferences",
    },
  ],
  securityConsiderations: [
    {
      aspect: "allergen/dietary accuracy",
      note: 'Verify every allergen flag and "free-from" label against all ingredients, including hidden sources (stock, sauces, processed items)',
      category: "constraints",
    },
    {
      aspect: "food safety guidance",
      note: "Give safe internal temperatures, cooling and storage times, and warnings for raw eggs, undercooked meat, canning and fermentation where relevant",
      category: "constraints",
    },
    {
      aspect: "sourcing/attribution",
      note: "Credit adapted recipes and contributors, write method text in your own words, and license any third-party photos",
      category: "constraints",
    },
    {
      aspect: "unreleased content exposure",
      note: "Consider restricting access to manuscript drafts and test recipes before publication, since leaks undercut a book launch",
      category: "preferences",
    },
    {
      aspect: "recipe testing liability",
      note: "Publish only tested recipes and include disclaimers for allergens and risky techniques, since untested instructions can cause injury or illness",
      category: "constraints",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "voice and tone consistency",
      note: "Consider one recognisable voice (warm, precise, playful) across headnotes, steps and tips, edited so multiple contributors sound like one author",
      category: "preferences",
    },
    {
      aspect: "headnote storytelling",
      note: "Consider short headnotes that give the dish's origin, why it works, and one useful tip, instead of long stories before the recipe",
      category: "preferences",
    },
    {
      aspect: "food photography/styling direction",
      note: "Consider a consistent light, angle, prop palette and styling approach so the photos feel like one collection",
      category: "preferences",
    },
    {
      aspect: "visual hierarchy on the page",
      note: "Make recipe title, yield and time, ingredients and steps clearly distinct so each reads at a glance in the same place on every page",
      category: "functionalRequirements",
    },
    {
      aspect: "thematic cohesion",
      note: "Consider a clear theme (a cuisine, a season, weeknight cooking) that guides recipe selection and chapter order",
      category: "preferences",
    },
  ],
  qaConsiderations: [
    {
      aspect: "recipe testing verification",
      note: "Confirm each recipe was cooked as written by at least one tester, with actual yield, times and results recorded against the text",
      category: "constraints",
    },
    {
      aspect: "quantity/unit cross-check",
      note: "Check every ingredient in the list is used in the steps and vice versa, with matching quantities, units and conversions",
      category: "constraints",
    },
    {
      aspect: "allergen/dietary tag accuracy",
      note: "Review every dietary and allergen tag against the final ingredient list, including garnishes and optional ingredients",
      category: "constraints",
    },
    {
      aspect: "timing accuracy",
      note: "Compare stated prep, cook and total times with testers' actual times and adjust to realistic values, including resting and chilling",
      category: "functionalRequirements",
    },
    {
      aspect: "step completeness check",
      note: "Read each method for missing steps (preheat, grease the pan, reserve liquid) and for ingredients that appear without being introduced",
      category: "constraints",
    },
    {
      aspect: "formatting consistency pass",
      note: "Consider a pass for consistent units, abbreviations, temperature notation, ingredient style and heading order across all recipes",
      category: "preferences",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "timeline vs full recipe testing",
      note: "Testing a whole collection of recipes within days is high-risk — each recipe needs shopping, cooking and often a second round after fixes, so a large set cannot be properly tested in that time and untested errors reach readers.",
      category: "constraints",
      triggerA:
        /\b(?:by tomorrow|this week|in (?:a|one|two|2|a few) days|in \d{1,2} days|asap|overnight|this weekend)\b/i,
      triggerB:
        /\b(?:[2-9]\d|\d{3}) recipes\b|\b(?:whole|entire|full) (?:cookbook|collection|book)\b|\b(?:test(?:ed)? (?:every|all|each) recipes?|fully tested|kitchen[- ]tested)\b/i,
    },
    {
      aspect: "no budget vs custom photography/print production",
      note: "A professional food photography shoot or printed, bound cookbook stated alongside no or minimal budget is a known-infeasible combination — photographer, food stylist, ingredients and offset printing are major costs.",
      category: "constraints",
      triggerA: /\b(?:no|zero|shoestring|minimal|tight|small|limited|low) budget\b|\b(?:cheap|inexpensive|for free)\b/i,
      triggerB:
        /\b(?:professional|custom) (?:photo\w*|food photo\w*|shoot)\b|\b(?:food stylist|photo ?shoot|hardcover|hard[- ]back|printed (?:cookbook|book)|offset print\w*|full[- ]colou?r print\w*|print run)\b/i,
    },
    {
      aspect: "strict allergen-free claim vs unverified substitutions",
      note: "Labelling recipes strictly allergen-free or safe for severe allergies while relying on untested or assumed substitutions is high-risk — hidden allergens and cross-contamination can cause serious reactions, so claims need verified ingredients.",
      category: "constraints",
      triggerA:
        /\b(?:allergen[- ]free|allergy[- ]safe|safe for (?:allergies|celiacs?|coeliacs?)|100% (?:gluten|nut|dairy|egg)[- ]free|strictly (?:gluten|nut|dairy|egg)[- ]free|anaphyla\w*|severe allerg\w*)\b/i,
      triggerB:
        /\b(?:substitut\w*|swap\w*|replace\w*|alternatives?|untested|not tested|haven'?t tested|should work|probably fine)\b/i,
    },
  ],
};
