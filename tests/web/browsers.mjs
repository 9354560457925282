// Debian's chromium and firefox-esr, headless, driven by puppeteer-core:
// Chromium through its DevTools protocol, Firefox through WebDriver BiDi.
// Each starts with a new empty profile and without its background network use.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

const asRoot = process.getuid?.() === 0;

const FIREFOX_PREFS = {
    "app.update.enabled": false, "app.update.auto": false, "browser.shell.checkDefaultBrowser": false,
    "browser.safebrowsing.malware.enabled": false, "browser.safebrowsing.phishing.enabled": false,
    "browser.safebrowsing.downloads.enabled": false, "browser.search.update": false,
    "datareporting.healthreport.uploadEnabled": false, "datareporting.policy.dataSubmissionEnabled": false,
    "toolkit.telemetry.enabled": false, "extensions.update.enabled": false,
    "extensions.getAddons.cache.enabled": false, "network.captive-portal-service.enabled": false,
    "network.connectivity-service.enabled": false, "browser.newtabpage.enabled": false,
    "browser.startup.homepage_override.mstone": "ignore", "media.gmp-manager.url": "",
    "network.dns.disablePrefetch": true, "network.prefetch-next": false,
    "services.settings.server": "", "browser.topsites.contile.enabled": false,
};

export const BROWSERS = ["chromium", "firefox"];

export async function launch(name) {
    const profile = mkdtempSync(join(tmpdir(), `talvorn-${name}-`));
    let browser;
    if (name === "chromium") {
        browser = await puppeteer.launch({
            executablePath: "/usr/bin/chromium", headless: true, userDataDir: profile,
            args: ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`,
                ...(asRoot ? ["--no-sandbox"] : [])],
        });
    } else {
        browser = await puppeteer.launch({
            browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: true,
            userDataDir: profile, extraPrefsFirefox: FIREFOX_PREFS,
        });
    }
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        rmSync(profile, { recursive: true, force: true });
    };
    return browser;
}
