import { readFileSync } from "node:fs";
import { defineConfig } from "vitest/config";
import { lazyTaggerLibrary } from "./bundling/lazyTagger";

// The hosted services' settings: the build passes its own (checked there); otherwise config/services.json.
const services =
  process.env.KORVANTA_SERVICES || readFileSync(new URL("../config/services.json", import.meta.url), "utf8");

// One script, one style sheet and the icon: the shell embeds exactly what lands in dist/.
export default defineConfig({
  base: "./",
  // The tagger library unpacks on the first compile, not before the page can draw.
  plugins: [lazyTaggerLibrary()],
  define: { __KORVANTA_SERVICES__: JSON.stringify(JSON.parse(services)) },
  // React's automatic runtime through esbuild; no React plugin is needed for a production build.
  esbuild: { jsx: "automatic" },
  build: {
    outDir: "dist",
    emptyOutDir: true,
    cssCodeSplit: false,
    assetsInlineLimit: 0,
    // One script by design (the knowledge base included), so its size is expected.
    chunkSizeWarningLimit: 4096,
    rollupOptions: {
      output: {
        inlineDynamicImports: true,
        entryFileNames: "assets/index-[hash].js",
        // The style sheet is the only emitted asset; the icon comes from public/ under its own name.
        assetFileNames: "assets/index-[hash][extname]",
      },
    },
  },
  test: {
    include: ["**/*.test.ts", "**/*.test.tsx"],
    exclude: ["node_modules/**", "dist/**"],
    environment: "node",
  },
});
