// Ids the client makes for the records it creates, so a write can be sent
// (and undone) before the service has answered with the record.

/** A new client id: the prefix, "-", the time in base 36 and 4 random base-36 characters. */
export function clientId(prefix: string): string {
  const random = Array.from({ length: 4 }, () => Math.floor(Math.random() * 36).toString(36)).join("");
  return `${prefix}-${Date.now().toString(36)}${random}`;
}
