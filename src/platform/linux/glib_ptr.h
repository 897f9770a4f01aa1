// Owners for GLib-family handles (GLib, GObject, GIO, and the GTK objects, which are GObjects), so no
// path that returns early leaks or double-frees one.
#pragma once

#include <glib-object.h>

#include "lib/c_handle.h"

namespace hv::linux_shell {

template <class T>
using GObjectPtr = CHandle<T, g_object_unref>;

// Takes a new reference on an object that someone else owns.
template <class T>
GObjectPtr<T> retain(T* object) {
  return GObjectPtr<T>(static_cast<T*>(g_object_ref(object)));
}

using GCharPtr = CHandle<char, g_free>;
using GStrvPtr = CHandle<gchar*, g_strfreev>;
using GErrorPtr = CHandle<GError, g_error_free>;
using GBytesPtr = CHandle<GBytes, g_bytes_unref>;
using GVariantPtr = CHandle<GVariant, g_variant_unref>;
using GHashTablePtr = CHandle<GHashTable, g_hash_table_unref>;

inline void free_strings(GSList* strings) { g_slist_free_full(strings, g_free); }
inline void free_objects(GList* objects) { g_list_free_full(objects, g_object_unref); }

// A list that owns its texts (file names, for example) or its objects.
using GStringList = CHandle<GSList, free_strings>;
using GObjectList = CHandle<GList, free_objects>;

}  // namespace hv::linux_shell
