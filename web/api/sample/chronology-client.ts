// The sample case's client, whose side of a transaction decides which way it
// runs. Kept apart from the records so that a view can know it without
// loading them.
export const sampleClientName = "Meridian Industrial Supply, Inc.";
