import type { Page } from "playwright-core";

// What the case window's browser tests read on every page: the visible tab's body, its grid rows and
// inspector, the open sheet, the toasts, the active tab's title and the status bar's line.

export const view = (page: Page) => page.locator(".tab-body:not([hidden])");
export const rows = (page: Page) => view(page).locator('.grid-rows [role="row"]');
export const inspector = (page: Page) => view(page).locator("aside.inspector");
export const sheet = (page: Page) => page.locator('.sheet[role="dialog"]');
export const toasts = (page: Page) => page.locator(".notice .text").allTextContents();
export const activeTab = (page: Page) => page.locator('.tabstrip [role="tab"][aria-selected="true"]').textContent();
export const status = (page: Page) => page.locator(".statusbar .tab-status").textContent();
