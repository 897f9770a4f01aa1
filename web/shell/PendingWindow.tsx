import { useEffect } from "react";
import { closeWindow, setWindowTitle, showCases } from "./commands";
import { isDesktop } from "./desktop";
import { useMenuAction } from "./menu";
import { Notices } from "./stores/Notices";
import { setTheme, themeMenuIds } from "./theme";

/** A window whose screen is not built yet: its title, a line saying so, and the close and appearance menu ids. */
export function PendingWindow({ title, text }: { title: string; text: string }) {
  useEffect(() => void setWindowTitle(title), [title]);
  useMenuAction((menuId) => {
    if (menuId === "file.close_tab" || menuId === "file.close_window") void (isDesktop ? closeWindow() : showCases());
    const appearance = themeMenuIds[menuId];
    if (appearance) setTheme(appearance);
  });
  return (
    <div className="window">
      <div className="titlebar" data-drag-region>
        <span className="title">{title}</span>
      </div>
      <div className="empty grow-body" role="note">
        <div className="t">{title}</div>
        <div>{text}</div>
      </div>
      <Notices />
    </div>
  );
}
