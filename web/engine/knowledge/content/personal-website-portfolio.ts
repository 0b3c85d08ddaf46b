import { resolvedBy, type DomainContent } from "../types";

// Personal website / portfolio: one owner maintains it alone, and visitors decide within seconds from a shared link.
export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "Site must be maintainable by a single non-technical owner without ongoing developer support",
      category: "constraint",
    },
    {
      text: "Include a clear showcase of work/projects with case-study-level detail on top pieces",
      category: "functional",
    },
    {
      text: "Provide a way for visitors to contact the owner (form, email link, or social links)",
      category: "functional",
    },
    {
      text: "Site must be responsive and readable on mobile, since portfolio links are often shared on social/mobile",
      category: "constraint",
    },
    {
      text: "Reflect a consistent personal voice/tone across bio, project descriptions, and about page",
      category: "preference",
    },
    {
      text: "Keep initial page load fast given the site is typically self-hosted or on a low-tier platform plan",
      category: "preference",
    },
  ],
  ambiguityChecklist: [
    {
      field: "platform",
      description:
        "Site platform (Squarespace, Wix, WordPress, Webflow, Framer, a static site generator, or custom-coded) is unspecified",
      isResolved: resolvedBy(
        /\b(?:squarespace|wix|wordpress|webflow|framer|carrd|cargo|adobe portfolio|behance|dribbble|notion|github pages|netlify|vercel|hugo|jekyll|eleventy|11ty|astro|gatsby|next\.?js|react|static site|custom[- ]coded|hand[- ]coded|no[- ]code)\b/i,
      ),
    },
    {
      field: "purpose",
      description:
        "Purpose of the site (job search, freelance client leads, academic profile, creative showcase, personal brand) is unspecified",
      isResolved: resolvedBy(
        /\b(?:job (?:search|hunt\w*|applications?)|hiring managers?|recruiters?|employers?|freelanc\w*|clients?|leads|commissions?|academic|research(?:er)?|phd|faculty|showcase|personal brand\w*|speaking|book (?:me|a call)|consulting|side projects?)\b/i,
      ),
    },
    {
      field: "content sections",
      description:
        "Content sections to include (home, about, projects or case studies, resume, blog, testimonials, contact) are unspecified",
      isResolved: resolvedBy(
        /\b(?:sections?|pages?|about (?:me|page)|bio|projects?|case stud(?:y|ies)|work samples?|gallery|resume|cv|blog|writing|testimonials?|services|contact (?:page|form|section)|publications)\b/i,
      ),
    },
    {
      field: "domain/hosting",
      description:
        "Domain name and hosting arrangement (own domain, platform subdomain, existing registrar or host) is unspecified",
      isResolved: resolvedBy(
        /\b(?:domain|\.com|\.dev|\.io|\.me|\.design|\.net|\.org|hosting|hosted|host|registrar|namecheap|godaddy|cloudflare|porkbun|google domains|subdomain|dns)\b/i,
      ),
    },
    {
      field: "visual style",
      description:
        "Visual style (minimal, bold and graphic, editorial, playful, dark mode, matching an existing personal brand) is unspecified",
      isResolved: resolvedBy(
        /\b(?:minimal\w*|clean|simple|bold|graphic|editorial|elegant|playful|quirky|colou?rful|monochrome|dark (?:mode|theme)|light theme|brutalist|retro|modern|classic|professional look|aesthetic|style|vibe|brand colou?rs)\b/i,
      ),
    },
    {
      field: "update frequency",
      description:
        "How often the site will be updated (rarely, with each new project, weekly blog posts) is unspecified",
      isResolved: resolvedBy(
        /\b(?:update\w*|rarely|occasionally|regularly|weekly|monthly|every (?:week|month|few months|new project)|set and forget|static|once a (?:year|month|week)|maintain\w*)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "landing/hero section",
      dependsOn: [],
      note: "Name, what the owner does and for whom in one line, a strong visual and a clear next step (view work, get in touch)",
    },
    {
      component: "about page/section",
      dependsOn: [],
      note: "Short bio with a photo, background, focus areas and a touch of personality in the owner's voice",
    },
    {
      component: "work/project showcase",
      dependsOn: ["landing/hero section"],
      note: "Curated grid or list of the best projects with thumbnails, titles, roles and one-line outcomes",
    },
    {
      component: "individual project/case-study pages",
      dependsOn: ["work/project showcase"],
      note: "Per-project story: context, the owner's role, process, result and visuals, for the top few pieces",
    },
    {
      component: "resume/CV section or downloadable file",
      dependsOn: [],
      note: "Experience summary on the page plus a current PDF download, kept in sync with the resume",
    },
    {
      component: "contact section",
      dependsOn: [],
      note: "Contact form or email link with social and professional profiles, stating what enquiries are welcome",
    },
    {
      component: "navigation/site structure",
      dependsOn: ["landing/hero section", "about page/section", "work/project showcase"],
      note: "Few top-level pages with clear labels, working on mobile, so any project is two clicks away",
    },
    {
      component: "platform/hosting setup",
      dependsOn: [],
      note: "Chosen platform or static host, custom domain, HTTPS, backups and the owner's editing workflow",
    },
    {
      component: "blog (optional)",
      dependsOn: ["navigation/site structure"],
      note: "Optional writing section for articles or notes, only if the owner can realistically keep it updated",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "platform choice",
      note: "Choose between a hosted builder (easy to edit, monthly fee), a static site (fast and cheap, needs Git or a CMS) and custom code by who will maintain it",
      category: "functionalRequirements",
    },
    {
      aspect: "hosting and domain",
      note: "Register the domain in the owner's own account with auto-renew, and host on a plan with HTTPS and enough bandwidth for image-heavy pages",
      category: "constraints",
    },
    {
      aspect: "image optimization",
      note: "Consider serving images in modern formats (WebP, AVIF) at responsive sizes with lazy loading, since portfolio images dominate page weight",
      category: "preferences",
    },
    {
      aspect: "maintainability",
      note: "Keep the stack simple enough for the owner to add projects and edit text alone, with no build steps or code edits for routine updates",
      category: "constraints",
    },
    {
      aspect: "SEO basics",
      note: "Set unique titles and meta descriptions, a descriptive URL per project, alt text, and Open Graph images so shared links preview well",
      category: "functionalRequirements",
    },
    {
      aspect: "analytics",
      note: "Consider a lightweight, privacy-friendly analytics tool to see which projects get attention, without cookie banners where avoidable",
      category: "preferences",
    },
    {
      aspect: "resume file sync",
      note: "Keep one source for the resume and link to a stable file URL, so the download on the site is never older than the current version",
      category: "functionalRequirements",
    },
  ],
  uxConsiderations: [
    {
      aspect: "first-impression clarity",
      note: "Make who the owner is, what they do and what to look at next clear within five seconds of landing, without scrolling",
      category: "functionalRequirements",
    },
    {
      aspect: "project browsability",
      note: "Let visitors scan projects quickly with clear thumbnails, titles and tags, and move between case studies without returning home",
      category: "functionalRequirements",
    },
    {
      aspect: "mobile readability",
      note: "Design for phones first: readable type, images that fit the screen, tap-friendly navigation and no hover-only content",
      category: "constraints",
    },
    {
      aspect: "call to action clarity",
      note: "Consider one primary call to action per page (hire me, view resume, get in touch) placed where the visitor finishes reading",
      category: "preferences",
    },
    {
      aspect: "navigation simplicity",
      note: "Consider limiting the menu to four or five items with plain labels (Work, About, Resume, Contact) rather than clever names",
      category: "preferences",
    },
    {
      aspect: "load performance",
      note: "Keep the first page load under about 2-3 seconds on mobile data by limiting heavy video, fonts and scripts above the fold",
      category: "constraints",
    },
  ],
  securityConsiderations: [
    {
      aspect: "contact form spam",
      note: "Consider a honeypot field, rate limiting or a privacy-friendly challenge on the contact form instead of publishing a raw email address",
      category: "preferences",
    },
    {
      aspect: "personal information exposure",
      note: "Leave home address, personal phone number and other sensitive details off the site and resume download; a city and a contact form suffice",
      category: "constraints",
    },
    {
      aspect: "platform account security",
      note: "Consider a password manager and two-factor authentication on the site builder, host and registrar accounts",
      category: "preferences",
    },
    {
      aspect: "third-party embed risk",
      note: "Consider the privacy and speed cost of embedded widgets and trackers, loading them only on the pages that use them",
      category: "preferences",
    },
    {
      aspect: "domain/DNS control",
      note: "Keep the domain and DNS in accounts the owner controls (not a designer's or employer's), with recovery email and renewal notices set",
      category: "constraints",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "personal voice",
      note: "Consider writing the bio and case studies in the owner's natural voice, specific about what they care about rather than generic buzzwords",
      category: "preferences",
    },
    {
      aspect: "visual distinctiveness",
      note: "Consider one signature element (a typeface, color, layout quirk or illustration) that makes the site memorable without fighting the work",
      category: "preferences",
    },
    {
      aspect: "work curation",
      note: "Consider showing fewer, stronger projects aligned with the work the owner wants next, and removing dated or off-target pieces",
      category: "preferences",
    },
    {
      aspect: "consistent presentation",
      note: "Present every project with the same structure, image ratios and caption style so the portfolio reads as a coherent body of work",
      category: "constraints",
    },
    {
      aspect: "photography/screenshot quality",
      note: "Consider sharp, well-lit photos and clean, high-resolution screenshots or mockups, since poor images undersell good work",
      category: "preferences",
    },
  ],
  qaConsiderations: [
    {
      aspect: "broken link check",
      note: "Check every internal link, project link, social profile and resume download before launch and after each update",
      category: "functionalRequirements",
    },
    {
      aspect: "contact form delivery test",
      note: "Submit the contact form and confirm the message arrives in the owner's inbox, not spam, with a clear confirmation shown to the sender",
      category: "functionalRequirements",
    },
    {
      aspect: "cross-device check",
      note: "Consider viewing the site on a phone, tablet and desktop in two browsers to catch layout, image and navigation issues",
      category: "preferences",
    },
    {
      aspect: "stale content check",
      note: "Check that the bio, current role, availability, resume and copyright year are current, since stale details undermine credibility",
      category: "constraints",
    },
    {
      aspect: "missing requirement",
      note: "Identify needs the request implies but does not state (e.g. a freelance portfolio implying services, rates or an enquiry form)",
      category: "functionalRequirements",
    },
    {
      aspect: "load-time spot check",
      note: "Consider running a page speed test on the home page and a heavy project page and fixing the largest images or scripts",
      category: "preferences",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "no-code platform vs custom interactive features",
      note: "A no-code builder (Squarespace, Wix, Carrd) stated alongside custom interactive features (WebGL, 3D scenes, custom animation engines, bespoke back-end logic) is high-risk — these platforms restrict custom code and hosting, so the features may be impossible or fragile.",
      category: "constraints",
      triggerA: /\b(?:no[- ]code|squarespace|wix|carrd|godaddy (?:builder|website)|site builder|website builder)\b/i,
      triggerB:
        /\b(?:webgl|three\.?js|3d (?:scenes?|models?|experience)|custom (?:animations?|interactions?|javascript|code|backend|back[- ]end|cms)|interactive (?:experience|visuali[sz]ations?|demos?)|physics|shaders?|user accounts|database)\b/i,
    },
    {
      aspect: "timeline vs case-study depth",
      note: "Several in-depth case studies needed within a day or two is high-risk — each case study needs gathered visuals, a written story of process and results, and often approval from clients, which takes days per project.",
      category: "constraints",
      triggerA:
        /\b(?:by tomorrow|today|tonight|in (?:a|one|two|2) days?|in \d{1,2} hours|overnight|asap|this weekend)\b/i,
      triggerB:
        /\b(?:(?:detailed|in[- ]depth|full|long[- ]form) case stud(?:y|ies)|\d{1,2} case studies|case studies for (?:all|every|each))\b/i,
    },
    {
      aspect: "no budget vs custom-coded build",
      note: "A fully custom-coded, bespoke-designed site stated alongside no or minimal budget is a known-infeasible combination — custom design and development cost far more than a template, and the owner also takes on maintenance.",
      category: "constraints",
      triggerA:
        /\b(?:no|zero|shoestring|minimal|tight|small|limited|low) budget\b|\b(?:cheap|inexpensive|for free|free)\b/i,
      triggerB:
        /\b(?:custom[- ]coded|hand[- ]coded|custom[- ]built|fully custom|bespoke (?:site|website|design)|custom (?:design|development|site|website)|from scratch)\b/i,
    },
  ],
};
