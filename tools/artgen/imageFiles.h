// Reading and writing picture files: 24-bit BMP and PNG out, PBM (the
// glyph sheet) in. All return 0 on success, -1 on failure.
#pragma once
#include <string>
#include "image.h"

// Uncompressed 24-bit bottom-up Windows BMP: 14 + 40 byte headers, rows padded to 4 bytes.
// Reads an uncompressed 24-bit BMP as writeBmp writes it, from a regular
// file of at most 16 MB and at most 8192 pixels a side.
int readBmp(const std::string& path, Image* image);
int writeBmp(const std::string& path, const Image* image);
// 8-bit PNG written by libpng (no time stamp, so runs repeat byte for byte):
// RGB, or RGBA with the pixels of colour `clear` fully transparent when
// useClear is set.
int writePng(const std::string& path, const Image* image, bool useClear = false, uint32_t clear = 0);
// The same PNG (RGB) into *bytes, for callers that write the file themselves.
int encodePng(const Image* image, std::string* bytes);
// Reads a plain (P1) or raw (P4) PBM; set pixels become 1, clear ones 0.
int readPbm(const std::string& path, Image* image);
