#pragma once
// Where the page lies in a picture of a tabbed browser window's client area. Desktops that
// have no page child (X11) stand in for it with this.
#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace pz {

// The page's rectangle in client coordinates (right and bottom exclusive), or false when the
// picture shows no browser toolbar. The browser's own rows come first: its controls (tabs,
// address field), then flat padding, then a one-colour line; the page begins below that line,
// and below any bar (an information bar, a bookmarks bar) closed by another such line within
// a bar's height. A bar at the bottom (a find bar) ends the page at the line over it. Columns
// that run in one colour down the whole picture, and rows of their colour at the bottom, are
// the frame the browser draws itself.
bool FindPageArea(const Bitmap& client, Rect& page);

}  // namespace pz
