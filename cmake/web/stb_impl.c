/* The stb implementations the engine and the web host use. Natively they come compiled in
   Debian's stb library; the browser build has no such library, so they are compiled here, once. */
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
