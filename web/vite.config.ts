import { defineConfig } from "vitest/config";

// One script, one style sheet and the icon: the shell embeds exactly what lands in dist/.
export default defineConfig({
  base: "./",
  // React's automatic runtime through esbuild; no React plugin is needed for a production build.
  esbuild: { jsx: "automatic" },
  build: {
    outDir: "dist",
    emptyOutDir: true,
    cssCodeSplit: false,
    assetsInlineLimit: 0,
    rollupOptions: {
      output: { inlineDynamicImports: true },
    },
  },
  test: {
    include: ["**/*.test.ts", "**/*.test.tsx"],
    exclude: ["node_modules/**", "dist/**"],
    environment: "node",
  },
});
