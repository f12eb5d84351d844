#pragma once
// The same work as our capture and our candidate listing, in bare Win32 calls: the floor
// that the Windows build's figures are measured against.
namespace pz::bench {

// BitBlt of the screen's top-left width x height into a new 32-bit DIB section.
void BareCapture(int width, int height);
// EnumWindows with the calls that decide a candidate, on every top-level window: validity,
// visibility, minimised, owner, styles, title, class name, rectangle.
int BareListing();

}  // namespace pz::bench
