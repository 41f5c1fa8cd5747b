// Preloaded into the window under X: prints, on standard error, the time
// from RITMOVID_T0 (nanoseconds of CLOCK_REALTIME, taken just before the
// program started) to the first image the window puts to the X server, and
// with RITMOVID_PAINT_EXIT set ends the program there.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef struct {
  unsigned int sequence;
} cookie_t;

static void painted(void) {
  static int done = 0;
  if (done) {
    return;
  }
  done = 1;
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  const char* start = getenv("RITMOVID_T0");
  const long long ns = (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
  fprintf(stderr, "first paint %.1f ms\n", start ? (double)(ns - atoll(start)) / 1e6 : -1.0);
  if (getenv("RITMOVID_PAINT_EXIT")) {
    _exit(0);
  }
}

// The X libraries come in with Qt's platform plugin, after this library.
static void* Find(const char* library, const char* name) {
  void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
  return handle ? dlsym(handle, name) : NULL;
}

cookie_t xcb_shm_put_image(void* c, uint32_t drawable, uint32_t gc, uint16_t total_width, uint16_t total_height,
                           uint16_t src_x, uint16_t src_y, uint16_t src_width, uint16_t src_height, int16_t dst_x,
                           int16_t dst_y, uint8_t depth, uint8_t format, uint8_t send_event, uint32_t shmseg,
                           uint32_t offset) {
  static cookie_t (*real)(void*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                          int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t);
  if (!real) {
    real = Find("libxcb-shm.so.0", "xcb_shm_put_image");
  }
  const cookie_t cookie = real(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height, dst_x,
                               dst_y, depth, format, send_event, shmseg, offset);
  painted();
  return cookie;
}

cookie_t xcb_put_image(void* c, uint8_t format, uint32_t drawable, uint32_t gc, uint16_t width, uint16_t height,
                       int16_t dst_x, int16_t dst_y, uint8_t left_pad, uint8_t depth, uint32_t data_len,
                       const uint8_t* data) {
  static cookie_t (*real)(void*, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t, int16_t, int16_t, uint8_t, uint8_t,
                          uint32_t, const uint8_t*);
  if (!real) {
    real = Find("libxcb.so.1", "xcb_put_image");
  }
  const cookie_t cookie = real(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len, data);
  painted();
  return cookie;
}
