// Draws the application icon: a Photo CD disc with a photo print laid over
// it. Written at build time as PNG files for the hicolor theme's fixed sizes
// and as one SVG for its scalable folder, so the icon is code, not a binary.
//
// Usage: marlenta-icon OUTPUT_FOLDER ICON_NAME
//   writes OUTPUT_FOLDER/<size>x<size>/apps/ICON_NAME.png for each size and
//   OUTPUT_FOLDER/scalable/apps/ICON_NAME.svg.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include <cairo-svg.h>
#include <cairo.h>

namespace {

constexpr double kPi = 3.14159265358979323846;

void RoundedRectangle(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// The disc: a silver face with a faint rainbow band, a clear hub and a hole.
void DrawDisc(cairo_t* cr) {
  const double cx = 100, cy = 100, r = 92;
  cairo_pattern_t* face = cairo_pattern_create_linear(20, 20, 180, 180);
  cairo_pattern_add_color_stop_rgb(face, 0.0, 0.93, 0.94, 0.97);
  cairo_pattern_add_color_stop_rgb(face, 0.5, 0.74, 0.77, 0.83);
  cairo_pattern_add_color_stop_rgb(face, 1.0, 0.90, 0.91, 0.95);
  // Every ring is filled with its hole left out (even-odd), so the SVG
  // needs no clearing operator and stays pure vectors.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, 12, 0, 2 * kPi);
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(face);
  cairo_set_source_rgb(cr, 0.42, 0.45, 0.52);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);

  const double band[][3] = {{0.95, 0.45, 0.45},
                            {0.98, 0.80, 0.35},
                            {0.50, 0.85, 0.50},
                            {0.45, 0.70, 0.95},
                            {0.70, 0.50, 0.92}};
  for (int i = 0; i < 5; ++i) {
    cairo_arc(cr, cx, cy, 70 - i * 7, -kPi * 0.95, -kPi * 0.55);
    cairo_set_source_rgba(cr, band[i][0], band[i][1], band[i][2], 0.55);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
  }

  cairo_arc(cr, cx, cy, 30, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, 12, 0, 2 * kPi);
  cairo_set_source_rgb(cr, 0.84, 0.86, 0.90);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.55, 0.58, 0.64);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The print: a white border around sky, sun and two hills.
void DrawPrint(cairo_t* cr) {
  const double x = 104, y = 116, w = 140, h = 112;
  RoundedRectangle(cr, x + 4, y + 6, w, h, 8);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  RoundedRectangle(cr, x, y, w, h, 8);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.55, 0.57, 0.62);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  const double ix = x + 10, iy = y + 10, iw = w - 20, ih = h - 20;
  cairo_save(cr);
  cairo_rectangle(cr, ix, iy, iw, ih);
  cairo_clip(cr);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, iy, 0, iy + ih);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.25, 0.55, 0.90);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.70, 0.85, 0.98);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  cairo_arc(cr, ix + iw * 0.75, iy + ih * 0.30, 13, 0, 2 * kPi);
  cairo_set_source_rgb(cr, 1.0, 0.82, 0.20);
  cairo_fill(cr);
  cairo_move_to(cr, ix, iy + ih);
  cairo_curve_to(cr, ix + iw * 0.25, iy + ih * 0.35, ix + iw * 0.45, iy + ih * 0.45, ix + iw * 0.65,
                 iy + ih);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.20, 0.55, 0.25);
  cairo_fill(cr);
  cairo_move_to(cr, ix + iw * 0.35, iy + ih);
  cairo_curve_to(cr, ix + iw * 0.60, iy + ih * 0.50, ix + iw * 0.85, iy + ih * 0.55, ix + iw,
                 iy + ih * 0.70);
  cairo_line_to(cr, ix + iw, iy + ih);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.32, 0.68, 0.30);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Draws the icon into a `size` x `size` square; the artwork is laid out on 256 units.
void DrawIcon(cairo_t* cr, double size) {
  cairo_scale(cr, size / 256.0, size / 256.0);
  cairo_translate(cr, 4, 4);
  DrawDisc(cr);
  DrawPrint(cr);
}

bool WritePng(const std::filesystem::path& file, int size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  DrawIcon(cr, size);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

bool WriteSvg(const std::filesystem::path& file) {
  cairo_surface_t* surface = cairo_svg_surface_create(file.c_str(), 256, 256);
  cairo_t* cr = cairo_create(surface);
  DrawIcon(cr, 256);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER ICON_NAME\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::string name = std::string(argv[2]);
  bool ok = true;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string dim = std::to_string(size) + "x" + std::to_string(size);
    std::filesystem::create_directories(out / dim / "apps");
    ok = WritePng(out / dim / "apps" / (name + ".png"), size) && ok;
  }
  std::filesystem::create_directories(out / "scalable" / "apps");
  ok = WriteSvg(out / "scalable" / "apps" / (name + ".svg")) && ok;
  if (!ok)
    std::fprintf(stderr, "%s: could not write the icons into %s\n", argv[0], argv[1]);
  return ok ? 0 : 1;
}
