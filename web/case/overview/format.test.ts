import { describe, expect, test } from "vitest";
import { actionText, daysBetween, moneyText, percentText, withinWeek } from "./format";
import { sparkPoints } from "./pieces";

describe("the overview's display rules", () => {
  test.each([
    ["ai.suggestion.create", "AI suggestion create"],
    ["user_login", "User login"],
    ["evidence.fingerprint_mismatch", "Evidence fingerprint mismatch"],
    ["email.sent", "Email sent"],
  ])("%s reads %s", (action, text) => {
    expect(actionText(action)).toBe(text);
  });

  test("percentages and day counts", () => {
    expect(percentText(null)).toBe("—");
    expect(percentText(0.4005)).toBe("40%");
    expect(percentText(0.995)).toBe("100%");
    expect(daysBetween("2024-06-14T00:00:00Z", "2024-06-15")).toBe(1);
    expect(daysBetween("2024-02-28", "2024-03-01")).toBe(2);
    expect(withinWeek("2025-03-17", "2025-03-10")).toBe(true);
    expect(withinWeek("2025-03-18", "2025-03-10")).toBe(false);
    expect(withinWeek("2025-03-09", "2025-03-10")).toBe(false);
  });

  test("money shows whole units, rounded from exact cents", () => {
    expect(moneyText("1333.99", "USD", "en-US")).toBe("$1,334");
    expect(moneyText("1333.49", "USD", "en-US")).toBe("$1,333");
    expect(moneyText("0.50", "USD", "en-US")).toBe("$1");
    expect(moneyText("162207.50", "EUR", "de-DE")).toBe("162.208\u00a0€");
    expect(moneyText("not a number", "USD", "en-US")).toBe("—");
    // a currency code the locale data refuses is shown beside the figure instead of breaking the page
    expect(moneyText("1200.00", "dollars", "en-US")).toBe("1,200 dollars");
  });

  test("the sparkline's points: 120 wide, the largest value 2 from the top, one decimal", () => {
    expect(sparkPoints([0, 2, 1])).toBe("0.0,22.0 60.0,2.0 120.0,12.0");
    expect(sparkPoints([0, 0])).toBe("0.0,22.0 120.0,22.0");
    expect(sparkPoints([3])).toBe("0.0,2.0");
  });
});
