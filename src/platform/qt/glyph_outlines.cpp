#include "platform/qt/glyph_outlines.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MULTIPLE_MASTERS_H
#include FT_SIZES_H

#include <QRawFont>
#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace kv::qt {
namespace {

/// The tables that make the outlines of glyphs, in the order of their tags. Others, such as the character
/// map or the names, would change how the font engine hints some fonts, and so the shapes' pixels.
constexpr const char* kOutlineTables[] = {"CFF ", "CFF2", "avar", "cvar", "cvt ", "fpgm", "fvar", "glyf",
                                          "gvar", "head", "hhea", "hmtx", "loca", "maxp", "prep"};

template <typename Number>
void appendBigEndian(QByteArray& bytes, Number number) {
    const Number big = qToBigEndian(number);
    bytes.append(reinterpret_cast<const char*>(&big), sizeof big);
}

/// A font file with those tables of `font` that make its outlines. Empty for a font that is not made of
/// tables.
QByteArray outlineFontOf(const QRawFont& font) {
    QList<std::pair<const char*, QByteArray>> tables;
    for (const char* tag : kOutlineTables) {
        if (QByteArray table = font.fontTable(tag); !table.isEmpty()) tables.append({tag, std::move(table)});
    }
    if (tables.isEmpty()) return {};

    constexpr quint32 kTrueTypeOutlines = 0x00010000;
    constexpr quint32 kCompactOutlines = 0x4F54544F;
    constexpr quint32 kRecordBytes = 16;
    const auto count = quint16(tables.size());
    quint16 searched = 1;
    quint16 halvings = 0;
    for (; searched * 2 <= count; searched *= 2) ++halvings;

    QByteArray file;
    // The compact tables are the only ones whose tags begin with a capital.
    appendBigEndian(file, tables.front().first[0] == 'C' ? kCompactOutlines : kTrueTypeOutlines);
    appendBigEndian(file, count);
    appendBigEndian(file, quint16(searched * kRecordBytes));
    appendBigEndian(file, halvings);
    appendBigEndian(file, quint16((count - searched) * kRecordBytes));
    quint32 offset = 12 + count * kRecordBytes;
    for (const auto& [tag, table] : tables) {
        file.append(tag, 4);
        appendBigEndian(file, quint32{0});
        appendBigEndian(file, offset);
        appendBigEndian(file, quint32(table.size()));
        offset += (table.size() + 3) & ~3;
    }
    for (const auto& [tag, table] : tables) file.append(table).append((4 - table.size() % 4) % 4, '\0');
    return file;
}

/// Tells the tables of a font from those of any other at little cost: 'head' holds a checksum of the whole
/// file and the dates of its making. The instances of a variable font share the tables and differ in their
/// style. Empty for a font that is not made of tables.
QByteArray fingerprintOf(const QRawFont& font) {
    QByteArray fingerprint = font.fontTable("head");
    if (fingerprint.isEmpty()) return {};
    fingerprint += font.fontTable("maxp") + font.fontTable("hhea");
    return fingerprint + font.familyName().toUtf8() + '\0' + font.styleName().toUtf8();
}

/// The strings that a 'name' table holds for `id`, in each language that it has.
QStringList namesOf(const QByteArray& table, FT_UInt id) {
    const auto number = [&](qsizetype at) -> qsizetype {
        return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
    };
    constexpr qsizetype kRecords = 6;
    constexpr qsizetype kRecordBytes = 12;
    constexpr quint16 kMacintosh = 1;
    QStringList names;
    for (qsizetype record = kRecords; record < kRecords + number(2) * kRecordBytes; record += kRecordBytes) {
        const qsizetype start = number(4) + number(record + 10);
        const qsizetype length = number(record + 8);
        if (number(record + 6) != qsizetype(id) || start + length > table.size()) continue;
        const QByteArray bytes = table.mid(start, length);
        // Mac Roman agrees with Latin-1 in the letters that styles are named with.
        names.append(number(record) == kMacintosh ? QString::fromLatin1(bytes)
                                                  : QString(QStringDecoder(QStringDecoder::Utf16BE)(bytes)));
    }
    return names;
}

struct ReleaseLibrary {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct ReleaseFace {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
struct ReleaseSize {
    void operator()(FT_Size size) const { FT_Done_Size(size); }
};
struct ReleaseVariations {
    FT_Library library;
    void operator()(FT_MM_Var* variations) const { FT_Done_MM_Var(library, variations); }
};
using Library = std::unique_ptr<FT_LibraryRec_, ReleaseLibrary>;
using Face = std::unique_ptr<FT_FaceRec_, ReleaseFace>;
/// The face's active size while it lives.
using HintingSize = std::unique_ptr<FT_SizeRec_, ReleaseSize>;

Library newLibrary() {
    FT_Library library = nullptr;
    return Library(FT_Init_FreeType(&library) == 0 ? library : nullptr);
}

/// A new size starts its hinting as a new face does.
HintingSize newSize(FT_Face face) {
    FT_Size size = nullptr;
    if (FT_New_Size(face, &size) != 0) return {};
    HintingSize held(size);
    return FT_Activate_Size(size) == 0 ? std::move(held) : HintingSize();
}

/// Sets a variable font's face to the named instance of the style that Qt chose, which is all that Qt
/// offers, and so to its weight, slant, width and other axes. The face starts at the default instance.
void takeInstance(FT_Library library, FT_Face face, const QRawFont& font) {
    FT_MM_Var* variations = nullptr;
    if (!FT_HAS_MULTIPLE_MASTERS(face) || FT_Get_MM_Var(face, &variations) != 0) return;
    const std::unique_ptr<FT_MM_Var, ReleaseVariations> held(variations, {library});
    const std::span axes(variations->axis, variations->num_axis);
    const QByteArray names = font.fontTable("name");
    for (FT_UInt instance = 0; instance < variations->num_namedstyles; ++instance) {
        const FT_Var_Named_Style& style = variations->namedstyle[instance];
        if (!namesOf(names, style.strid).contains(font.styleName())) continue;
        const bool isDefault =
            std::ranges::equal(std::span(style.coords, axes.size()), axes, {}, {}, &FT_Var_Axis::def);
        // Left as it is, the default instance keeps the outlines of a face that was never set.
        if (!isDefault) FT_Set_Named_Instance(face, instance + 1);
        return;
    }
}

/// A face made from a font's outline tables, which FreeType reads while it lives.
struct OwnFace {
    QByteArray fingerprint;
    QByteArray file;
    Face face;
};

/// The faces of the fonts that were used last. A face keeps one instance of a variable font for its life:
/// for a font without hints of its own, the font engine works out once for each face how to hint it, from
/// the outlines that the face has then.
class OwnFaces {
public:
    /// Null for a font that is not made of tables, or whose tables FreeType cannot read.
    FT_Face faceOf(const QRawFont& font);

private:
    /// Each holds the font's outlines, some hundred kilobytes.
    static constexpr std::size_t kKept = 4;

    Library library_ = newLibrary();
    /// The one used last first.
    std::vector<OwnFace> faces_;
};

FT_Face OwnFaces::faceOf(const QRawFont& font) {
    QByteArray fingerprint = fingerprintOf(font);
    if (!library_ || fingerprint.isEmpty()) return nullptr;
    if (const auto known = std::ranges::find(faces_, fingerprint, &OwnFace::fingerprint);
        known != faces_.end()) {
        std::rotate(faces_.begin(), known, known + 1);
        return faces_.front().face.get();
    }
    // The bytes stay where they are while the face lives: a QByteArray keeps them when it moves.
    QByteArray file = outlineFontOf(font);
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library_.get(), reinterpret_cast<const FT_Byte*>(file.constData()),
                           FT_Long(file.size()), 0, &face) != 0) {
        return nullptr;
    }
    OwnFace own{std::move(fingerprint), std::move(file), Face(face)};
    takeInstance(library_.get(), face, font);
    if (faces_.size() == kKept) faces_.pop_back();
    faces_.insert(faces_.begin(), std::move(own));
    return face;
}

OwnFaces& ownFaces() {
    static OwnFaces faces;
    return faces;
}

/// As Qt takes an outline: hinted at one pixel for each unit of the font, then scaled to `pixels`, in 64ths
/// of a pixel, with FreeType's rounding. Qt sets that size again before each glyph, which runs the font's
/// preparation again. Both show in the shapes' pixels.
QPainterPath outlineOf(FT_Face face, FT_UInt glyph, FT_Pos pixels) {
    const FT_F26Dot6 unscaled = FT_F26Dot6{face->units_per_EM} << 6;
    FT_Set_Char_Size(face, unscaled, unscaled, 0, 0);
    QPainterPath path;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return path;

    const FT_Outline& outline = face->glyph->outline;
    const FT_Fixed scale = FT_MulDiv(pixels, 1 << 10, face->units_per_EM);
    const auto pointAt = [&](int i) {
        return QPointF(FT_MulFix(outline.points[i].x, scale), -FT_MulFix(outline.points[i].y, scale)) / 64.0;
    };
    const auto isOnCurve = [&](int i) { return FT_CURVE_TAG(outline.tags[i]) & FT_CURVE_TAG_ON; };
    // Quadratic pieces become cubic ones, with the same arithmetic as Qt's, to the last bit.
    int i = 0;
    for (const int last : std::span(outline.contours, outline.n_contours)) {
        QPointF start = pointAt(i);
        if (!isOnCurve(i)) {
            start = isOnCurve(last) ? pointAt(last) : (pointAt(last) + start) / 2.0;
            // The first point is then the first control point.
            --i;
        }
        path.moveTo(start);
        QPointF c[4] = {start};
        int n = 1;
        while (i < last) {
            ++i;
            c[n++] = pointAt(i);
            switch (FT_CURVE_TAG(outline.tags[i])) {
                case FT_CURVE_TAG_CUBIC:
                    if (n < 4) continue;
                    // Two cubic control points in a row have a point on the curve halfway between them.
                    c[3] = (c[3] + c[2]) / 2;
                    --i;
                    break;
                case FT_CURVE_TAG_CONIC:
                    if (n < 3) continue;
                    c[3] = (c[1] + c[2]) / 2;
                    c[2] = (2 * c[1] + c[3]) / 3;
                    c[1] = (2 * c[1] + c[0]) / 3;
                    --i;
                    break;
                default:
                    if (n == 2) {
                        path.lineTo(c[1]);
                        c[0] = c[1];
                        n = 1;
                        continue;
                    }
                    if (n == 3) {
                        c[3] = c[2];
                        c[2] = (2 * c[1] + c[3]) / 3;
                        c[1] = (2 * c[1] + c[0]) / 3;
                    }
                    break;
            }
            path.cubicTo(c[1], c[2], c[3]);
            c[0] = c[3];
            n = 1;
        }
        if (n == 1) {
            path.closeSubpath();
        } else {
            c[3] = start;
            if (n == 2) {
                c[2] = (2 * c[1] + c[3]) / 3;
                c[1] = (2 * c[1] + c[0]) / 3;
            }
            path.cubicTo(c[1], c[2], c[3]);
        }
        ++i;
    }
    return path;
}

}  // namespace

QList<QPainterPath> glyphOutlines(const QGlyphRun& run) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    QList<QPainterPath> outlines;
    outlines.reserve(glyphs.size());
    FT_Face face = ownFaces().faceOf(font);
    const HintingSize size = face ? newSize(face) : HintingSize();
    if (!size) {
        for (const quint32 glyph : glyphs) outlines.append(font.pathForGlyph(glyph));
        return outlines;
    }
    const FT_Pos pixels = qRound(font.pixelSize() * 64);
    for (const quint32 glyph : glyphs) outlines.append(outlineOf(face, glyph, pixels));
    return outlines;
}

}  // namespace kv::qt
