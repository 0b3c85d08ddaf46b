// The hosted services' addresses and the authentication service's public key, fixed when the front end is
// built (config/services.json, or the build's own settings). The anonymous key is public by nature.

export interface ServiceConfig {
  authUrl: string;
  authAnonKey: string;
  cloudApiHost: string;
}

declare const __KORVANTA_SERVICES__: ServiceConfig;

export const serviceConfig: ServiceConfig = __KORVANTA_SERVICES__;
