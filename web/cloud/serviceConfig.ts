// The hosted services' addresses, the authentication service's public key and the public source page, fixed
// when the front end is built (config/services.json, or the build's own settings). The anonymous key is
// public by nature.

export interface ServiceConfig {
  authUrl: string;
  authAnonKey: string;
  cloudApiHost: string;
  sourceUrl: string;
}

declare const __KORVANTA_SERVICES__: ServiceConfig;

export const serviceConfig: ServiceConfig = __KORVANTA_SERVICES__;
