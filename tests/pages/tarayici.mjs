// Headless Chromium for the page tests (Debian's chromium, driven by playwright-core).
import { chromium } from 'playwright-core';

export const TARAYICI_ARGUMANLARI = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

export function tarayiciAc() {
  return chromium.launch({ executablePath: process.env.OV_CHROMIUM || '/usr/bin/chromium', args: TARAYICI_ARGUMANLARI });
}
