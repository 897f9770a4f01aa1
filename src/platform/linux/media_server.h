// The loopback server behind "http://asset.localhost/TOKEN/...": local audio and video for the web
// views' media player, which cannot load the local-file scheme (see lib/media_request.h). It serves
// the same files the local-file scheme does, judged by the same scope, with byte ranges.
#pragma once

#include <gio/gio.h>

#include <memory>
#include <string>

#include "lib/asset_scope.h"
#include "platform/linux/glib_ptr.h"

namespace hv::linux_shell {

class MediaServer {
 public:
  // Listens on 127.0.0.1 at a port the system chooses; nothing when no port can be had.
  static std::unique_ptr<MediaServer> start(const AssetScope& scope);
  MediaServer(const MediaServer&) = delete;
  MediaServer& operator=(const MediaServer&) = delete;
  // Stops listening, cuts the answers under way short and returns once no handler runs any more.
  ~MediaServer();

  // What the web views use as their http proxy: "http://127.0.0.1:PORT".
  std::string proxy_address() const;
  // Where pages address media files: "http://asset.localhost/TOKEN/" and the encoded path.
  std::string media_base() const;

 private:
  struct Handlers;

  MediaServer(std::shared_ptr<Handlers> handlers, guint16 port, GObjectPtr<GSocketService> service);
  static gboolean on_run(GThreadedSocketService* service, GSocketConnection* connection, GObject* source,
                         gpointer data);

  // Shared with the service's handler threads: a thread that took up a connection just before the
  // server stopped may call in after it is gone, and finds it stopped.
  std::shared_ptr<Handlers> handlers_;
  guint16 port_;
  GObjectPtr<GSocketService> service_;
  gulong run_handler_ = 0;
};

}  // namespace hv::linux_shell
