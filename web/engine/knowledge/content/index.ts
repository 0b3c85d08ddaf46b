// The content of every domain, by id. Identity and keyword scoring live with the registry.
import type { DomainContent } from "../types";
import { content as web } from "./web";
import { content as game } from "./game";
import { content as branding } from "./branding";
import { content as softwareDevelopment } from "./software-development";
import { content as mobileDevelopment } from "./mobile-development";
import { content as desktopDevelopment } from "./desktop-development";
import { content as unity } from "./unity";
import { content as unreal } from "./unreal";
import { content as roblox } from "./roblox";
import { content as blender } from "./blender";
import { content as graphicDesign } from "./graphic-design";
import { content as imageGeneration } from "./image-generation";
import { content as videoGeneration } from "./video-generation";
import { content as music } from "./music";
import { content as writing } from "./writing";
import { content as research } from "./research";
import { content as business } from "./business";
import { content as marketing } from "./marketing";
import { content as productDesign } from "./product-design";
import { content as education } from "./education";
import { content as dataAnalysis } from "./data-analysis";
import { content as automation } from "./automation";
import { content as legal } from "./legal";
import { content as healthcare } from "./healthcare";
import { content as finance } from "./finance";
import { content as realEstate } from "./real-estate";
import { content as devopsInfrastructure } from "./devops-infrastructure";
import { content as cybersecurity } from "./cybersecurity";
import { content as eCommerce } from "./e-commerce";
import { content as hardwareIot } from "./hardware-iot";
import { content as animation } from "./animation";
import { content as podcastAudio } from "./podcast-audio";
import { content as fashion } from "./fashion";
import { content as architectureInterior } from "./architecture-interior";
import { content as agriculture } from "./agriculture";
import { content as hospitalityTravel } from "./hospitality-travel";
import { content as sportsFitness } from "./sports-fitness";
import { content as nonprofitCivic } from "./nonprofit-civic";
import { content as localizationTranslation } from "./localization-translation";
import { content as accessibility } from "./accessibility";
import { content as menuDesign } from "./menu-design";
import { content as printCollateral } from "./print-collateral";
import { content as resumeCv } from "./resume-cv";
import { content as eventInvitations } from "./event-invitations";
import { content as presentationDeck } from "./presentation-deck";
import { content as socialMediaGraphics } from "./social-media-graphics";
import { content as smallBusinessBranding } from "./small-business-branding";
import { content as recipeCookbook } from "./recipe-cookbook";
import { content as greetingCardStationery } from "./greeting-card-stationery";
import { content as personalWebsitePortfolio } from "./personal-website-portfolio";
import { content as generic } from "./generic";

export const domainContent: Readonly<Record<string, DomainContent>> = Object.freeze({
  web: web,
  game: game,
  branding: branding,
  "software-development": softwareDevelopment,
  "mobile-development": mobileDevelopment,
  "desktop-development": desktopDevelopment,
  unity: unity,
  unreal: unreal,
  roblox: roblox,
  blender: blender,
  "graphic-design": graphicDesign,
  "image-generation": imageGeneration,
  "video-generation": videoGeneration,
  music: music,
  writing: writing,
  research: research,
  business: business,
  marketing: marketing,
  "product-design": productDesign,
  education: education,
  "data-analysis": dataAnalysis,
  automation: automation,
  legal: legal,
  healthcare: healthcare,
  finance: finance,
  "real-estate": realEstate,
  "devops-infrastructure": devopsInfrastructure,
  cybersecurity: cybersecurity,
  "e-commerce": eCommerce,
  "hardware-iot": hardwareIot,
  animation: animation,
  "podcast-audio": podcastAudio,
  fashion: fashion,
  "architecture-interior": architectureInterior,
  agriculture: agriculture,
  "hospitality-travel": hospitalityTravel,
  "sports-fitness": sportsFitness,
  "nonprofit-civic": nonprofitCivic,
  "localization-translation": localizationTranslation,
  accessibility: accessibility,
  "menu-design": menuDesign,
  "print-collateral": printCollateral,
  "resume-cv": resumeCv,
  "event-invitations": eventInvitations,
  "presentation-deck": presentationDeck,
  "social-media-graphics": socialMediaGraphics,
  "small-business-branding": smallBusinessBranding,
  "recipe-cookbook": recipeCookbook,
  "greeting-card-stationery": greetingCardStationery,
  "personal-website-portfolio": personalWebsitePortfolio,
  generic: generic,
});
