/*
 * Draws the program's named icons as small vector pictures with cairo and returns them as straight
 * RGBA pixels. DrawIcon clamps the size, makes a surface and context, and seeds a Pen from the
 * name and size. It then calls the matching entry of kArt, or a plain square for an unknown name.
 * Each picture function combines shape helpers that lay out paths on the 16-unit grid and paint
 * them through the Pen, which holds the scale, line width and wobble state. ToRgba then copies the
 * surface out.
 */
#include "services/drawn_icons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "engine/layer.h"

namespace {

// Every picture is drawn on a 16 x 16 unit grid scaled to the pixel size.
// From 32 pixels up, lines wobble a little, so the set looks drawn by hand;
// the wobble comes from a hash, so the same name and size give the same pixels.

struct Rgb {
  // Channels run from 0 to 1, as cairo_set_source_rgb takes them.
  double r, g, b;
};

constexpr Rgb kInk{0.17, 0.19, 0.24};
constexpr Rgb kPaper{0.99, 0.98, 0.93};
constexpr Rgb kFolder{0.95, 0.76, 0.31};
constexpr Rgb kGreen{0.30, 0.69, 0.31};
constexpr Rgb kRed{0.88, 0.33, 0.24};
constexpr Rgb kBlue{0.25, 0.50, 0.82};
constexpr Rgb kSky{0.55, 0.78, 0.95};
constexpr Rgb kGrey{0.62, 0.65, 0.70};
constexpr Rgb kSilver{0.84, 0.86, 0.90};
constexpr Rgb kStar{0.98, 0.62, 0.13};
constexpr Rgb kWood{0.62, 0.42, 0.26};
constexpr Rgb kWhite{1, 1, 1};

struct Pt {
  double x, y;
};

class Pen {
 public:
  // The scale maps the 16-unit grid onto size pixels and stays on the context for every later
  // path. The line width is kept in grid units so a stroke is max(1, size / 20) pixels wide: 3.2
  // pixels (0.8 units) at size 64, 1 pixel at size 16.
  Pen(cairo_t* cr, int size, std::uint32_t seed)
      : cr_(cr), seed_(seed), wobble_(size >= 32 ? 0.14 : 0.0) {
    const double scale = size / 16.0;
    cairo_scale(cr_, scale, scale);
    line_ = std::max(1.0, size / 20.0) / scale;
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  }

  double line() const { return line_; }

  // A closed or open outline through the points, each side wobbling a little.
  void Path(std::initializer_list<Pt> points, bool closed = true) {
    // The list needs at least one point, since its first one is read unconditionally; a closed
    // path gets a wobbly closing side back to the first point before cairo closes it.
    const Pt* first = points.begin();
    cairo_move_to(cr_, first->x, first->y);
    for (const Pt* p = first + 1; p != points.end(); ++p)
      WobblyLineTo(*(p - 1), *p);
    if (closed) {
      WobblyLineTo(*(points.end() - 1), *first);
      cairo_close_path(cr_);
    }
  }

  void Circle(double cx, double cy, double r) {
    constexpr int kSteps = 32;
    // Step 32 wraps to angle 0 so the outline returns to its start, but with its own radius noise,
    // which close_path bridges; below 32 pixels Noise is 0 and the circle is a plain 32-sided
    // polygon.
    for (int i = 0; i <= kSteps; ++i) {
      const double a = 2 * M_PI * (i % kSteps) / kSteps;
      const double rr = r + Noise() * 0.6;
      const Pt p{cx + rr * std::cos(a), cy + rr * std::sin(a)};
      i == 0 ? cairo_move_to(cr_, p.x, p.y) : cairo_line_to(cr_, p.x, p.y);
    }
    cairo_close_path(cr_);
  }

  void Rect(double x0, double y0, double x1, double y1) {
    Path({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
  }

  void Fill(Rgb fill) {
    Source(fill);
    // The path is kept so the same outline can be stroked in ink; Stroke then clears it for the
    // next shape.
    cairo_fill_preserve(cr_);
    Stroke(kInk);
  }

  void Stroke(Rgb colour, double width_factor = 1.0) {
    Source(colour);
    cairo_set_line_width(cr_, line_ * width_factor);
    cairo_stroke(cr_);
  }

  void FillOnly(Rgb colour) {
    Source(colour);
    cairo_fill(cr_);
  }

  cairo_t* cr() const { return cr_; }

 private:
  void Source(Rgb c) { cairo_set_source_rgb(cr_, c.r, c.g, c.b); }

  double Noise() {
    if (wobble_ == 0)
      return 0;
    // A linear congruential step: the top 24 bits of the seed, scaled to [0, 1) and shifted, give
    // an offset in [-wobble_, wobble_). With no wobble the seed never advances.
    seed_ = seed_ * 1664525u + 1013904223u;
    return ((seed_ >> 8) / double(1 << 24) - 0.5) * 2 * wobble_;
  }

  void WobblyLineTo(Pt from, Pt to) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    // Sides are cut into pieces about 3 units long, so a 10-unit side gets 3 pieces, each inner
    // joint pushed sideways along the side's unit normal (-dy, dx) / length.
    const int pieces = wobble_ == 0 ? 1 : std::max(1, static_cast<int>(length / 3));
    for (int i = 1; i <= pieces; ++i) {
      const double t = double(i) / pieces;
      // The last joint gets no noise, so every side ends exactly on its corner and neighbouring
      // sides meet.
      const double n = i == pieces ? 0 : Noise();
      cairo_line_to(cr_, from.x + dx * t - dy / length * n, from.y + dy * t + dx / length * n);
    }
  }

  cairo_t* cr_;
  std::uint32_t seed_;
  double wobble_;
  double line_;
};

// Shapes the pictures are made of.

void Page(Pen& pen, double x0, double y0, double x1, double y1) {
  // The dog-ear is 32 percent of the page width, 2.88 units for a 9-unit page; the second, open
  // path draws its crease.
  const double fold = (x1 - x0) * 0.32;
  pen.Path({{x0, y0}, {x1 - fold, y0}, {x1, y0 + fold}, {x1, y1}, {x0, y1}});
  pen.Fill(kPaper);
  pen.Path({{x1 - fold, y0}, {x1 - fold, y0 + fold}, {x1, y0 + fold}}, false);
  pen.Stroke(kInk);
}

void TextLines(Pen& pen, double x0, double x1, double y0, int count, double step) {
  for (int i = 0; i < count; ++i) {
    // Every second line stops 1.5 units short, so the block reads like ragged text.
    pen.Path({{x0, y0 + i * step}, {x1 - (i % 2) * 1.5, y0 + i * step}}, false);
    pen.Stroke(kGrey);
  }
}

void Photo(Pen& pen, double x0, double y0, double x1, double y1) {
  pen.Rect(x0, y0, x1, y1);
  pen.Fill(kSky);
  const double w = x1 - x0, h = y1 - y0;
  pen.Path({{x0, y1},
            {x0 + w * 0.38, y0 + h * 0.35},
            {x0 + w * 0.62, y0 + h * 0.7},
            {x0 + w * 0.78, y0 + h * 0.5},
            {x1, y1}});
  pen.FillOnly(kGreen);
  pen.Circle(x0 + w * 0.75, y0 + h * 0.28, std::min(w, h) * 0.13);
  pen.FillOnly(kStar);
  // The frame is traced again after the hills and sun so the ink border lies on top of them.
  pen.Rect(x0, y0, x1, y1);
  pen.Stroke(kInk);
}

void Folder(Pen& pen, double y0 = 3.5) {
  pen.Path({{1.5, y0}, {6, y0}, {7.5, y0 + 1.5}, {14.5, y0 + 1.5}, {14.5, 13.5}, {1.5, 13.5}});
  pen.Fill(kFolder);
  pen.Path({{1.5, 13.5}, {3, 7}, {15.5, 7}, {14.5, 13.5}});
  pen.Fill({1.0, 0.86, 0.45});
}

void Star(Pen& pen, double cx, double cy, double r) {
  pen.Path({{cx, cy - r},
            {cx + r * 0.29, cy - r * 0.4},
            {cx + r * 0.95, cy - r * 0.31},
            {cx + r * 0.47, cy + r * 0.15},
            {cx + r * 0.59, cy + r * 0.81},
            {cx, cy + r * 0.5},
            {cx - r * 0.59, cy + r * 0.81},
            {cx - r * 0.47, cy + r * 0.15},
            {cx - r * 0.95, cy - r * 0.31},
            {cx - r * 0.29, cy - r * 0.4}});
  pen.Fill(kStar);
}

void Plus(Pen& pen, double cx, double cy, double r, double arm) {
  pen.Path({{cx - arm, cy - r},
            {cx + arm, cy - r},
            {cx + arm, cy - arm},
            {cx + r, cy - arm},
            {cx + r, cy + arm},
            {cx + arm, cy + arm},
            {cx + arm, cy + r},
            {cx - arm, cy + r},
            {cx - arm, cy + arm},
            {cx - r, cy + arm},
            {cx - r, cy - arm},
            {cx - arm, cy - arm}});
  pen.Fill(kGreen);
}

// An arrow from (x0, y) to (x1, y), pointing right when x1 > x0.
void Arrow(Pen& pen, double x0, double x1, double y, double half, Rgb colour) {
  // For DrawOutFolder (6 to 15.5 at y 10, half 2) the head starts at 15.5 - 4.4 = 11.1 and spans y
  // 6.8 to 13.2, while the shaft spans y 9 to 11.
  const double dir = x1 > x0 ? 1 : -1;
  const double neck = x1 - dir * half * 2.2;
  const double shaft = half * 0.5;
  pen.Path({{x0, y - shaft},
            {neck, y - shaft},
            {neck, y - half * 1.6},
            {x1, y},
            {neck, y + half * 1.6},
            {neck, y + shaft},
            {x0, y + shaft}});
  pen.Fill(colour);
}

void DownArrow(Pen& pen, double cx, double y0, double y1, double half, Rgb colour) {
  const double neck = y1 - half * 2.2;
  const double shaft = half * 0.5;
  pen.Path({{cx - shaft, y0},
            {cx + shaft, y0},
            {cx + shaft, neck},
            {cx + half * 1.6, neck},
            {cx, y1},
            {cx - half * 1.6, neck},
            {cx - shaft, neck}});
  pen.Fill(colour);
}

void Badge(Pen& pen, Rgb colour) {
  pen.Circle(8, 8, 6.6);
  pen.Fill(colour);
}

void Gear(Pen& pen, double cx, double cy, double r) {
  constexpr int kTeeth = 8;
  cairo_t* cr = pen.cr();
  for (int i = 0; i < kTeeth * 4; ++i) {
    const double a = 2 * M_PI * i / (kTeeth * 4);
    // Each tooth takes four of the 32 vertices, two on the outer radius and two at 74 percent,
    // giving 8 flat-topped teeth; this outline goes straight to cairo and never wobbles.
    const double rr = (i % 4 < 2) ? r : r * 0.74;
    i == 0 ? cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a))
           : cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  pen.Fill(kGrey);
  pen.Circle(cx, cy, r * 0.3);
  pen.Fill(kWhite);
}

void Disc(Pen& pen, double cx, double cy, double r) {
  pen.Circle(cx, cy, r);
  pen.Fill(kSilver);
  pen.Circle(cx, cy, r * 0.65);
  pen.Stroke(kSky, 1.4);
  pen.Circle(cx, cy, r * 0.22);
  pen.Fill(kWhite);
}

// The pictures, one function each.

void DrawNew(Pen& pen) {
  Page(pen, 3, 1.5, 12.5, 14.5);
  Star(pen, 11.5, 11.5, 3.5);
}

void DrawAdd(Pen& pen) {
  Plus(pen, 8, 8, 6.5, 2);
}

void DrawInFiles(Pen& pen) {
  Page(pen, 1.5, 1.5, 10.5, 11.5);
  Page(pen, 5.5, 4.5, 14.5, 14.5);
  Photo(pen, 7, 8, 12.5, 12.5);
}

void DrawInFolder(Pen& pen) {
  pen.Rect(4.5, 2, 11.5, 8);
  pen.Fill(kPaper);
  Folder(pen, 4.5);
}

void DrawOutFolder(Pen& pen) {
  Folder(pen);
  Arrow(pen, 6, 15.5, 10, 2, kGreen);
}

void DrawOutFormat(Pen& pen) {
  Page(pen, 2.5, 1.5, 13.5, 14.5);
  Photo(pen, 4.5, 6, 11.5, 12.5);
}

void DrawFavFolder(Pen& pen) {
  Folder(pen);
  Star(pen, 9, 10, 4);
}

void DrawImportFiles(Pen& pen) {
  Page(pen, 5.5, 1.5, 14.5, 14.5);
  TextLines(pen, 7.5, 12.5, 6.5, 3, 2.5);
  Arrow(pen, 0.5, 9.5, 11, 1.8, kGreen);
}

void DrawExportFiles(Pen& pen) {
  Page(pen, 1.5, 1.5, 10.5, 14.5);
  TextLines(pen, 3.5, 8.5, 6.5, 3, 2.5);
  Arrow(pen, 6, 15.5, 11, 1.8, kBlue);
}

void DrawExit(Pen& pen) {
  pen.Rect(2.5, 1.5, 10.5, 14.5);
  pen.Fill(kWood);
  pen.Path({{2.5, 1.5}, {7.5, 3}, {7.5, 15.5}, {2.5, 14.5}});
  pen.Fill({0.80, 0.60, 0.40});
  Arrow(pen, 8, 15.5, 8, 2, kRed);
}

void DrawCopy(Pen& pen) {
  Page(pen, 1.5, 1.5, 10, 11.5);
  Page(pen, 6, 4.5, 14.5, 14.5);
}

void DrawDelete(Pen& pen) {
  // The arms reach b units from the centre (8, 8); a sets both the width at the arm ends and the
  // depth of the notches between the arms.
  const double a = 2.2, b = 6.0;
  pen.Path({{8 - b, 8 - b + a},
            {8 - b + a, 8 - b},
            {8, 8 - a},
            {8 + b - a, 8 - b},
            {8 + b, 8 - b + a},
            {8 + a, 8},
            {8 + b, 8 + b - a},
            {8 + b - a, 8 + b},
            {8, 8 + a},
            {8 - b + a, 8 + b},
            {8 - b, 8 + b - a},
            {8 - a, 8}});
  pen.Fill(kRed);
}

void DrawSelectAll(Pen& pen) {
  const double dash[] = {1.5, 1.2};
  cairo_set_dash(pen.cr(), dash, 2, 0);
  pen.Rect(1.5, 1.5, 14.5, 14.5);
  pen.Stroke(kBlue);
  // Dashing stays set on the context, so it is cleared before the tick mark, which is drawn solid.
  cairo_set_dash(pen.cr(), nullptr, 0, 0);
  pen.Path({{4.5, 8.5}, {7, 11}, {11.5, 5}}, false);
  pen.Stroke(kGreen, 2.2);
}

void DrawConvert(Pen& pen) {
  Disc(pen, 6, 6, 5.3);
  Arrow(pen, 4.5, 15.5, 12.2, 1.9, kGreen);
}

void DrawError(Pen& pen) {
  Badge(pen, kRed);
  pen.Path({{8, 4}, {8, 9}}, false);
  pen.Stroke(kWhite, 2.2);
  pen.Circle(8, 11.8, 1.1);
  pen.FillOnly(kWhite);
}

void DrawPreferences(Pen& pen) {
  Gear(pen, 8, 8, 7);
}

void DrawCustomConverter(Pen& pen) {
  Gear(pen, 7, 7, 6);
  Plus(pen, 12, 12, 3.5, 1.1);
}

void DrawHelp(Pen& pen) {
  Badge(pen, kBlue);
  cairo_t* cr = pen.cr();
  cairo_new_path(cr);
  // With no current point the arc starts a fresh subpath, running from the left over the top to
  // 2.3 pi before the line drops to the stem, forming the hook.
  cairo_arc(cr, 8, 6.3, 2.3, M_PI, 2.3 * M_PI);
  cairo_line_to(cr, 8, 9.6);
  pen.Stroke(kWhite, 2.0);
  pen.Circle(8, 12, 1.1);
  pen.FillOnly(kWhite);
}

void DrawEmail(Pen& pen) {
  pen.Rect(1.5, 3.5, 14.5, 12.5);
  pen.Fill(kPaper);
  pen.Path({{1.5, 3.5}, {8, 9}, {14.5, 3.5}}, false);
  pen.Stroke(kInk);
}

void DrawWeb(Pen& pen) {
  pen.Circle(8, 8, 6.5);
  pen.Fill(kSky);
  cairo_t* cr = pen.cr();
  // The ellipse is built under a squeezed matrix and the matrix restored before stroking; cairo
  // strokes with the matrix in force at stroke time, so the outline keeps an even width.
  cairo_save(cr);
  cairo_translate(cr, 8, 8);
  cairo_scale(cr, 0.45, 1);
  cairo_arc(cr, 0, 0, 6.5, 0, 2 * M_PI);
  cairo_restore(cr);
  pen.Stroke(kBlue);
  // The three lines are gathered as separate subpaths and stroked together by the next Stroke.
  pen.Path({{1.5, 8}, {14.5, 8}}, false);
  pen.Path({{2.8, 4.8}, {13.2, 4.8}}, false);
  pen.Path({{2.8, 11.2}, {13.2, 11.2}}, false);
  pen.Stroke(kBlue);
}

void DrawUpdates(Pen& pen) {
  Badge(pen, kGreen);
  DownArrow(pen, 8, 3.2, 12.8, 1.8, kWhite);
}

void DrawAbout(Pen& pen) {
  Badge(pen, kBlue);
  pen.Circle(8, 4.6, 1.1);
  pen.FillOnly(kWhite);
  pen.Path({{8, 7.3}, {8, 12}}, false);
  pen.Stroke(kWhite, 2.2);
}

void DrawUnknown(Pen& pen) {
  pen.Rect(2.5, 2.5, 13.5, 13.5);
  pen.Fill(kSilver);
}

struct Art {
  std::string_view name;
  void (*draw)(Pen&);
};

// clang-format off
constexpr Art kArt[] = {
    {"New", DrawNew},                 {"Add", DrawAdd},
    {"InFiles", DrawInFiles},         {"InFolder", DrawInFolder},
    {"OutFolder", DrawOutFolder},     {"OutFormat", DrawOutFormat},
    {"FavFolder", DrawFavFolder},     {"ImportFiles", DrawImportFiles},
    {"ExportFiles", DrawExportFiles}, {"Exit", DrawExit},
    {"Copy", DrawCopy},               {"Delete", DrawDelete},
    {"SelectAll", DrawSelectAll},     {"Convert", DrawConvert},
    {"Error", DrawError},             {"Preferences", DrawPreferences},
    {"CustomConverter", DrawCustomConverter},
    {"Help", DrawHelp},               {"Email", DrawEmail},
    {"Web", DrawWeb},                 {"Updates", DrawUpdates},
    {"About", DrawAbout},
};

// clang-format on

std::uint32_t Hash(std::string_view text, int size) {
  // The size is mixed into the starting value, so each size of one name wobbles differently but
  // always the same way; each byte is XORed in, then multiplied.
  std::uint32_t h = 2166136261u ^ static_cast<std::uint32_t>(size);
  for (char c : text)
    h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

// Cairo keeps premultiplied native-endian ARGB words; pictures are straight RGBA bytes.
IconPicture ToRgba(cairo_surface_t* surface, int size) {
  IconPicture picture{size, size, std::vector<std::uint8_t>(std::size_t(size) * size * 4)};
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Rows may be padded, so offsets use the stride rather than size * 4.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      std::uint32_t argb;
      std::memcpy(&argb, data + y * stride + x * 4, 4);
      // Cairo's ARGB32 word holds alpha in bits 24 to 31, with red, green and blue below it;
      // reading it as a whole word handles byte order.
      const unsigned a = argb >> 24;
      std::uint8_t* out = &picture.rgba[(std::size_t(y) * size + x) * 4];
      for (int c = 0; c < 3; ++c) {
        const unsigned v = (argb >> (16 - 8 * c)) & 0xff;
        // Premultiplication is undone with rounding: alpha 128 and stored 64 give (64 * 255 + 64)
        // / 128 = 128; a fully transparent pixel gets colour 0, and the result is capped at 255.
        out[c] = static_cast<std::uint8_t>(a ? std::min(255u, (v * 255 + a / 2) / a) : 0);
      }
      out[3] = static_cast<std::uint8_t>(a);
    }
  }
  return picture;
}

}  // namespace

IconPicture DrawIcon(std::string_view name, int size) {
  // Sizes outside 1 to kMaxIconSide are clamped, so a zero or negative request still yields a
  // one-pixel picture.
  size = std::clamp(size, 1, kMaxIconSide);
  const CairoSurface surface = NewSurface(size, size);
  const CairoContext cr = surface ? NewContext(surface) : nullptr;
  // When no surface or context can be made, the picture is all zero bytes, fully transparent, at
  // the clamped size.
  if (!cr)
    return IconPicture{size, size, std::vector<std::uint8_t>(std::size_t(size) * size * 4)};
  Pen pen(cr.get(), size, Hash(name, size));
  const auto art =
      std::find_if(std::begin(kArt), std::end(kArt), [&](const Art& a) { return a.name == name; });
  (art == std::end(kArt) ? DrawUnknown : art->draw)(pen);
  return ToRgba(surface.get(), size);
}
