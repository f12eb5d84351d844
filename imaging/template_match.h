#pragma once
// Template search: the first position, row by row from the top and left to right within a
// row, where every template pixel lies within matchTolerance of the area pixel under it, or
// where no more than a budget of pixels do not. Found positions are reported as the centre:
// top-left plus half the template size (integer division).
#include <cstdint>

#include "imaging/cx_image.h"
#include "imaging/imaging_state.h"
#include "platform/bitmap.h"
#include "platform/desktop.h"
#include "platform/geometry.h"

namespace pz {

// trunc(percent / 100 * pixels) in single precision, as the search has always rounded it.
int32_t MismatchBudget(int32_t percent, int32_t templatePixels);

// out is untouched when nothing is found (also for a template larger than the area).
// The tolerance is imaging.matchTolerance.
bool MatchTemplate(const ImagingState& imaging, const Bitmap& area, const Bitmap& tmpl, Point& out);
bool MatchTemplateApprox(const ImagingState& imaging, const Bitmap& area, const Bitmap& tmpl, Point& out,
                         int32_t percent);
// Images with a colour table compare colours exactly and allow no mismatch at all.
bool MatchTemplate(const ImagingState& imaging, const CxImage& area, const CxImage& tmpl, Point& out);
bool MatchTemplateApprox(const ImagingState& imaging, const CxImage& area, const CxImage& tmpl, Point& out,
                         int32_t percent);

// The area is CaptureArea(imaging, window, rect); the centre found is in rect's coordinates.
bool FindTemplateBitmap(ImagingContext imaging, WindowHandle window, const Bitmap& tmpl, Point& out,
                        const Rect& rect);
bool FindTemplateBitmapApprox(ImagingContext imaging, WindowHandle window, const Bitmap& tmpl, Point& out,
                              const Rect& rect, int32_t percent);
// The template is the picture with that id of the look in use (imaging.pictures), else the
// bitmap resource; a missing one is never found.
bool FindTemplate(ImagingContext imaging, WindowHandle window, uint16_t id, Point& out, const Rect& rect);
bool FindTemplateApprox(ImagingContext imaging, WindowHandle window, uint16_t id, Point& out,
                        const Rect& rect, int32_t percent);
// FindTemplateApprox, then the position with the fewest mismatches within SETTLE_REACH pixels
// of the first fit: a picture of flat colours also fits a pixel or two before where it lies,
// and everything placed from it would be off by as much. An exact first fit stays.
constexpr int32_t SETTLE_REACH = 3;
bool FindTemplateApproxSettled(ImagingContext imaging, WindowHandle window, uint16_t id, Point& out,
                               const Rect& rect, int32_t percent);

}  // namespace pz
