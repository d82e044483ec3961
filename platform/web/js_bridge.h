#pragma once
// The browser side of the game: functions of our JavaScript library (platform/web/js/*.js).
// Strings go in as UTF-8 pointers; strings that come back are malloc'd and the caller
// frees them.
#include <cstdint>

extern "C" {

// Pictures: art `id` is the SVG file at `path` in the preloaded files. The page decodes it
// when it is first drawn, and all of them a few at a time in the background.
void js_art_add(int id, const char* path);

// The font of a language (a CSS font-family list), its direction and its locale. The first
// language given is the one for codes that were not given.
void js_font_add(const char* language, const char* families, int rightToLeft, const char* locale);

// Painting one frame onto the canvas, in stage units (1200 x 700 stretched to the canvas).
void js_frame_begin(const char* language);
// `brighten` (0: none) adds that share of the drawing's own colour over it: a held press.
void js_draw_art(int id, double x, double y, double w, double h, double alpha, double brighten, int hasGlow,
                 uint32_t glowColour, double glowAlpha, double glowBlurX, double glowBlurY, double glowStrength);
void js_draw_text(const char* text, double x, double y, double w, double h, double size, double widthScale,
                  uint32_t colour, double alpha, double brighten, int align, int bold, int hasGlow, uint32_t glowColour,
                  double glowAlpha, double glowBlurX, double glowBlurY, double glowStrength);
void js_frame_end();
// True when the picture on the canvas went stale without the game changing (a picture
// finished decoding, the canvas was resized).
int js_repaint_wanted();

// localStorage, one item per store. js_store_read answers null when there is no item.
char* js_store_read(const char* key);
int js_store_write(const char* key, const char* text);
// Moves a damaged item aside under a timestamped key and answers that key.
char* js_store_set_aside(const char* key);

// Sound, links, the application's life.
void js_sound_play(const char* asset, int loops, int channel);
void js_sound_stop_all();
void js_open_link(const char* url);
void js_keep_awake();
void js_set_up_display();
void js_exit();
int js_is_arm();

// The page: the game started (listeners and the frame loop begin) or could not start.
void js_game_started();
void js_game_failed(const char* message);
}
