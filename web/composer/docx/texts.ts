// The file's creator, and the author of a tracked change that names none.
export const productName = "Brivan QOR";
