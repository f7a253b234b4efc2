// Build-time tool: makes the 8-, 14- and 16-row glyph tables in code-page-437 order from the
// console fonts of Debian's console-setup-linux, through each font's Unicode table.
//
// usage: fontgen FONT_DIR OUTPUT.cpp
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Unicode forms of the 256 codes; the graphic forms for the control codes, as the display adapter
// draws them. Where two code points are in use for one shape, the second is tried as well.
const std::array<std::array<char32_t, 2>, 32> lowCodes = {{
    {0, 0},      {0x263A, 0}, {0x263B, 0}, {0x2665, 0}, {0x2666, 0},      {0x2663, 0},
    {0x2660, 0}, {0x2022, 0}, {0x25D8, 0}, {0x25CB, 0}, {0x25D9, 0},      {0x2642, 0},
    {0x2640, 0}, {0x266A, 0}, {0x266B, 0}, {0x263C, 0}, {0x25BA, 0x25B6}, {0x25C4, 0x25C0},
    {0x2195, 0}, {0x203C, 0}, {0x00B6, 0}, {0x00A7, 0}, {0x25AC, 0},      {0x21A8, 0},
    {0x2191, 0}, {0x2193, 0}, {0x2192, 0}, {0x2190, 0}, {0x221F, 0},      {0x2194, 0},
    {0x25B2, 0}, {0x25BC, 0},
}};

const std::array<char32_t, 128> highCodes = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

std::vector<char32_t> unicodeForms(int code) {
    if (code < 32) {
        std::vector<char32_t> forms;
        for (char32_t u : lowCodes[code])
            if (u != 0) forms.push_back(u);
        return forms;
    }
    if (code == 127) return {0x2302};
    if (code < 127) return {static_cast<char32_t>(code)};
    return {highCodes[code - 128]};
}

struct Font {
    std::string name;
    int rows = 0;
    std::vector<std::vector<uint8_t>> glyphs;
    std::map<char32_t, int> glyphOf;
};

std::optional<std::vector<uint8_t>> readGzip(const fs::path& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) return std::nullopt;
    std::vector<uint8_t> data;
    std::array<uint8_t, 65536> buffer{};
    int n = 0;
    while ((n = gzread(file, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0)
        data.insert(data.end(), buffer.begin(), buffer.begin() + n);
    gzclose(file);
    if (n < 0) return std::nullopt;
    return data;
}

uint32_t le32(const std::vector<uint8_t>& d, size_t at) {
    return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}

// Reads a PSF1 or PSF2 font that is 8 pixels wide and has a Unicode table.
std::optional<Font> readFont(const fs::path& path) {
    auto data = readGzip(path);
    if (!data || data->size() < 4) return std::nullopt;
    const auto& d = *data;
    Font font;
    font.name = path.filename().string();
    size_t glyphCount = 0;
    size_t glyphBytes = 0;
    size_t offset = 0;
    bool psf2 = false;
    if (d[0] == 0x36 && d[1] == 0x04) {
        uint8_t mode = d[2];
        if ((mode & 0x02) == 0) return std::nullopt;
        glyphCount = (mode & 0x01) ? 512 : 256;
        glyphBytes = d[3];
        font.rows = d[3];
        offset = 4;
    } else if (d.size() >= 32 && le32(d, 0) == 0x864AB572u) {
        uint32_t flags = le32(d, 12);
        if ((flags & 1) == 0 || le32(d, 28) != 8) return std::nullopt;
        offset = le32(d, 8);
        glyphCount = le32(d, 16);
        glyphBytes = le32(d, 20);
        font.rows = static_cast<int>(le32(d, 24));
        psf2 = true;
    } else {
        return std::nullopt;
    }
    if (glyphBytes != static_cast<size_t>(font.rows) || offset + glyphCount * glyphBytes > d.size())
        return std::nullopt;
    for (size_t g = 0; g < glyphCount; ++g) {
        auto first = d.begin() + static_cast<long>(offset + g * glyphBytes);
        font.glyphs.emplace_back(first, first + static_cast<long>(glyphBytes));
    }
    size_t at = offset + glyphCount * glyphBytes;
    size_t glyph = 0;
    if (!psf2) {
        while (at + 1 < d.size() && glyph < glyphCount) {
            char32_t u = d[at] | (d[at + 1] << 8);
            at += 2;
            if (u == 0xFFFF) {
                ++glyph;
            } else if (u == 0xFFFE) {
                // A sequence follows up to the end of this glyph's entry; single forms only.
                while (at + 1 < d.size() && (d[at] | (d[at + 1] << 8)) != 0xFFFF)
                    at += 2;
            } else {
                font.glyphOf.emplace(u, static_cast<int>(glyph));
            }
        }
    } else {
        while (at < d.size() && glyph < glyphCount) {
            uint8_t b = d[at];
            if (b == 0xFF) {
                ++glyph;
                ++at;
            } else if (b == 0xFE) {
                while (at < d.size() && d[at] != 0xFF)
                    ++at;
            } else {
                int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
                if (at + static_cast<size_t>(length) > d.size()) break;
                char32_t u = length == 1 ? b : b & (0xFF >> (length + 1));
                for (int i = 1; i < length; ++i)
                    u = (u << 6) | (d[at + i] & 0x3F);
                at += static_cast<size_t>(length);
                font.glyphOf.emplace(u, static_cast<int>(glyph));
            }
        }
    }
    return font;
}

// Fonts of one height, the VGA-shaped ones first, so that the table keeps one look.
std::vector<Font> fontsOfHeight(const fs::path& dir, int rows) {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().string().ends_with(".psf.gz")) paths.push_back(entry.path());
    auto rank = [](const std::string& name) {
        if (name.starts_with("Uni2-VGA")) return 0;
        if (name.starts_with("Uni1-VGA")) return 1;
        if (name.find("-VGA") != std::string::npos && name.find("Terminus") == std::string::npos)
            return 2;
        if (name.find("Fixed") != std::string::npos) return 3;
        return 4;
    };
    std::sort(paths.begin(), paths.end(), [&](const fs::path& a, const fs::path& b) {
        auto ra = rank(a.filename().string());
        auto rb = rank(b.filename().string());
        return ra != rb ? ra < rb : a.filename() < b.filename();
    });
    std::vector<Font> fonts;
    for (const auto& path : paths) {
        auto font = readFont(path);
        if (font && font->rows == rows) fonts.push_back(std::move(*font));
    }
    return fonts;
}

std::optional<std::vector<uint8_t>> findGlyph(const std::vector<Font>& fonts, int code) {
    for (char32_t u : unicodeForms(code))
        for (const auto& font : fonts) {
            auto it = font.glyphOf.find(u);
            if (it != font.glyphOf.end()) return font.glyphs[static_cast<size_t>(it->second)];
        }
    return std::nullopt;
}

using Table = std::vector<uint8_t>;

// One table; codes no font of this height has are left to `fallback` (or stay blank).
Table makeTable(const fs::path& dir, int rows, const Table* tallerTable, int tallerRows,
                int& missing) {
    auto fonts = fontsOfHeight(dir, rows);
    Table table(static_cast<size_t>(256 * rows), 0);
    missing = 0;
    for (int code = 1; code < 256; ++code) {
        if (code == 32 || code == 255) continue;  // blanks
        auto glyph = findGlyph(fonts, code);
        uint8_t* out = &table[static_cast<size_t>(code) * rows];
        if (glyph) {
            std::copy(glyph->begin(), glyph->end(), out);
        } else if (tallerTable != nullptr) {
            // Made from the taller glyph: each row here takes the rows it covers there.
            for (int r = 0; r < rows; ++r) {
                int from = r * tallerRows / rows;
                int to = (r + 1) * tallerRows / rows;
                uint8_t bits = 0;
                for (int t = from; t < to; ++t)
                    bits |= (*tallerTable)[code * tallerRows + t];
                out[r] = bits;
            }
        } else {
            ++missing;
        }
    }
    return table;
}

void writeTable(std::ostream& out, const char* name, const Table& table) {
    out << "extern const unsigned char " << name << "[" << table.size() << "] = {";
    for (size_t i = 0; i < table.size(); ++i) {
        if (i % 16 == 0) out << "\n   ";
        out << " " << static_cast<int>(table[i]) << ",";
    }
    out << "\n};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: fontgen FONT_DIR OUTPUT.cpp\n";
        return 2;
    }
    fs::path dir = argv[1];
    if (!fs::is_directory(dir)) {
        std::cerr << "fontgen: no font folder " << dir
                  << " (Debian's console-setup-linux provides it)\n";
        return 1;
    }
    int missing16 = 0;
    int missing14 = 0;
    int missing8 = 0;
    Table rows16 = makeTable(dir, 16, nullptr, 0, missing16);
    Table rows14 = makeTable(dir, 14, &rows16, 16, missing14);
    Table rows8 = makeTable(dir, 8, &rows16, 16, missing8);
    if (missing16 + missing14 + missing8 > 0)
        std::cerr << "fontgen: " << missing16 << " glyphs not found in any font\n";
    std::ofstream out(argv[2]);
    out << "// Generated by tools/fontgen.cpp from the console fonts in " << dir.string()
        << ". Do not edit.\n";
    out << "namespace ehoardy::display::glyph_data {\n";
    writeTable(out, "rows8", rows8);
    writeTable(out, "rows14", rows14);
    writeTable(out, "rows16", rows16);
    out << "}  // namespace ehoardy::display::glyph_data\n";
    return out ? 0 : 1;
}
