// The page library shared by the local programs. This first form only marks the page as a
// local program, so that the integration script leaves keys and the wheel to it.
window.__msKabuk = true;
