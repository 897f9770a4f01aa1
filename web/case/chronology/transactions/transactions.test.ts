import { describe, expect, test } from "vitest";
import type { TransactionView } from "../shared/records";
import { counterparty, transactionStatus } from "./transactionDisplay";

describe("transactions", () => {
  const tx = (amount: string, currency: string | null): TransactionView =>
    ({ id: amount, code: "TX", amount, currency, senderText: "Castellan", receiverText: "Meridian" }) as TransactionView;

  test("a selection's sums keep each currency", () => {
    expect(transactionStatus([tx("1000.00", "USD"), tx("500.00", "EUR")], 11)).toBe("2 selected · $1,000.00 + 500.00 EUR");
    expect(transactionStatus([tx("1000.00", "USD"), tx("0.50", null)], 11)).toBe("2 selected · $1,000.50");
    expect(transactionStatus([tx("1", "USD")], 11)).toBe("1 selected");
    expect(transactionStatus([], 11)).toBe("11 items");
  });

  test("a transaction the client receives is incoming, from the sender; without the client's name it is outgoing", () => {
    expect(counterparty({ senderText: "Castellan", receiverText: "Meridian" }, "Meridian")).toEqual({ name: "Castellan", incoming: true });
    expect(counterparty({ senderText: "Castellan", receiverText: "Meridian" }, null)).toEqual({ name: "Meridian", incoming: false });
    expect(counterparty({ senderText: "Meridian", receiverText: null }, "Meridian")).toEqual({ name: null, incoming: false });
  });
});
