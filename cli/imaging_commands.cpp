// find-template and read-text: the template search and the letter reader on PNG files.
#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "imaging/imaging_state.h"
#include "imaging/png_io.h"
#include "imaging/resources.h"
#include "imaging/template_match.h"
#include "recog/text_recog.h"

namespace pz::cli {

namespace {

// The picture given on the command line stands in for the game window's snapshot, so
// rectangles are in its pixel coordinates. Any handle but the desktop's reads the snapshot.
constexpr WindowHandle IMAGE_WINDOW = ~WindowHandle(0);

// The colours, tolerance, step and trim with which the board reader reads tiles and words.
constexpr ColorRef TEXT_COLOUR = 0x033C5F;
constexpr ColorRef PAPER_COLOUR = 0x000000;
constexpr int32_t TEXT_TOLERANCE = 15;

bool LoadImage(const std::string& path, Bitmap& out) {
    std::string error;
    out = ReadPng(path, &error);
    if (!out.IsNull()) return true;
    Fail(("cannot read " + path + ": " + error).c_str());
    return false;
}

// A number names a resource id, anything else a PNG file.
bool LoadTemplate(const std::string& name, Bitmap& out) {
    unsigned id = 0;
    const auto [next, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (error == std::errc() && next == name.data() + name.size()) {
        out = id <= 0xFFFF ? LoadResourceBitmap(uint16_t(id)) : Bitmap();
        if (out.IsNull()) Fail(("no template resource " + name).c_str());
        return !out.IsNull();
    }
    return LoadImage(name, out);
}

struct FindTemplateArgs {
    std::string image, tmpl, area;
    int32_t tolerance = 0;
    std::optional<int32_t> mismatch;  // not given: the exact search
};

// A rectangle no capture can hold is an error of its own, not a search that found nothing.
bool RefuseUncapturable(const char* option, const Rect& rect) {
    if (CapturePixels(rect) <= MAX_CAPTURE_PIXELS) return false;
    Fail((std::string(option) + " is too large to capture (more than " + std::to_string(MAX_CAPTURE_PIXELS) +
          " pixels)").c_str());
    return true;
}

void RunFindTemplate(const FindTemplateArgs& args) {
    Bitmap image, tmpl;
    if (!LoadImage(args.image, image) || !LoadTemplate(args.tmpl, tmpl)) return;
    Rect area{0, 0, image.Width() - 1, image.Height() - 1};
    if (!args.area.empty() && !ParseRect(args.area, area))
        return Fail("--area must be L,T,R,B with R >= L and B >= T");
    if (RefuseUncapturable("--area", area)) return;
    if (args.tolerance < 0) return Fail("--tolerance must be 0 or more");
    if (args.mismatch && (*args.mismatch < 0 || *args.mismatch > 100))
        return Fail("--mismatch must be a percent from 0 to 100");

    // A picture without a screen: every area comes from the snapshot.
    ImagingState state{args.tolerance, std::move(image)};
    const ImagingContext imaging{nullptr, state};
    Point found;
    const bool ok = !args.mismatch ? FindTemplateBitmap(imaging, IMAGE_WINDOW, tmpl, found, area)
                                   : FindTemplateBitmapApprox(imaging, IMAGE_WINDOW, tmpl, found, area, *args.mismatch);
    if (ok) {
        std::printf("found %d %d\n", found.x, found.y);
    } else {
        std::printf("not found\n");
        SetExitCode(EXIT_NOT_FOUND);
    }
}

struct ReadTextArgs {
    std::string image, rect;
    int32_t set = 0;
};

void RunReadText(const ReadTextArgs& args) {
    Bitmap image;
    if (!LoadImage(args.image, image)) return;
    Rect rect;
    if (!ParseRect(args.rect, rect)) return Fail("--rect must be L,T,R,B with R >= L and B >= T");
    if (RefuseUncapturable("--rect", rect)) return;
    if (args.set != TEMPLATE_SET_BUZZ && args.set != TEMPLATE_SET_TILES) return Fail("--set must be 2004 or 2005");
    ImagingState state{0, std::move(image)};
    TextRecog recog;
    recog.SetContext(IMAGE_WINDOW, args.set);
    const std::string text = recog.ReadText({nullptr, state}, rect, TEXT_COLOUR, PAPER_COLOUR, TEXT_TOLERANCE, 1, true);
    std::printf("%s\n", text.c_str());
}

}  // namespace

void RegisterImagingCommands(CLI::App& app) {
    auto find = std::make_shared<FindTemplateArgs>();
    CLI::App* findCmd = app.add_subcommand("find-template", "Find a template in a PNG picture");
    findCmd->add_option("--image", find->image, "picture to search (PNG)")->required();
    findCmd->add_option("--template", find->tmpl, "resource id or PNG file")->required();
    findCmd->add_option("--area", find->area, "L,T,R,B, right column and bottom row included");
    findCmd->add_option("--tolerance", find->tolerance, "per-channel colour tolerance");
    findCmd->add_option("--mismatch", find->mismatch, "percent of template pixels allowed to differ");
    findCmd->callback([find] { RunFindTemplate(*find); });

    auto read = std::make_shared<ReadTextArgs>();
    CLI::App* readCmd = app.add_subcommand("read-text", "Read the letters in a rectangle of a PNG picture");
    readCmd->add_option("--image", read->image, "picture to read (PNG)")->required();
    readCmd->add_option("--rect", read->rect, "L,T,R,B, right column and bottom row included")->required();
    readCmd->add_option("--set", read->set, "template set: 2004 buzz word, 2005 tiles")->required();
    readCmd->callback([read] { RunReadText(*read); });
}

}  // namespace pz::cli
