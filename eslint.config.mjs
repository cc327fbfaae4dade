// JavaScript lint, run by the test command: the recommended rules of ESLint, pages as browser
// scripts, tests and tools as Node modules.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['build/**', 'node_modules/**'] },
  js.configs.recommended,
  {
    files: ['src/pages/**/*.js'],
    languageOptions: { ecmaVersion: 2020, sourceType: 'script', globals: { ...globals.browser } },
  },
  {
    files: ['**/*.mjs'],
    languageOptions: { ecmaVersion: 2024, sourceType: 'module', globals: { ...globals.node, ...globals.browser } },
  },
  {
    // tests and benchmarks hand functions to the page, where its globals exist
    files: ['tests/**/*.mjs', 'bench/**/*.mjs'],
    languageOptions: { globals: { OV: 'readonly', RAF: 'readonly', TAR: 'readonly', RAFLIN: 'readonly', TARVIK: 'readonly' } },
  },
  { rules: { 'no-unused-vars': ['error', { args: 'none', caughtErrors: 'none' }] } },
];
