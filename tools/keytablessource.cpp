// SPDX-License-Identifier: MIT
// Build-time tool: writes the key tables, registered as a start would register them, and the
// faces of the window's fixed keys as C++ source of constant data (core/keytablesdata.h), so
// that the program only reads them.
//   keytables_source OUTPUT.cpp
#include "core/keyboard.h"
#include "core/keytablesdata.h"
#include "core/windowlayout.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

using namespace pelisato;

namespace {

// The data being written out: every text once in one run of units.
class TablesWriter
{
public:
    KeyTextSpan add(std::u16string_view text)
    {
        const auto [place, added] = spans_.try_emplace(
            std::u16string(text), KeyTextSpan{uint32_t(units_.size()), uint32_t(text.size())});
        if (added)
            units_.append(text);
        return place->second;
    }

    KeyTextSpan add(const QString &text)
    {
        return add(std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()),
                                       size_t(text.size())));
    }

    const std::u16string &units() const { return units_; }

private:
    std::u16string units_;
    std::map<std::u16string, KeyTextSpan> spans_;
};

QByteArray spanSource(const KeyTextSpan &span)
{
    return "{" + QByteArray::number(span.offset) + ", " + QByteArray::number(span.length) + "}";
}

// One array definition, one element a line; a last element of zeros, as C++ has no empty array.
template <typename Item, typename Write>
QByteArray arraySource(const char *type, const char *name, const std::vector<Item> &items,
                       Write write)
{
    QByteArray source = QByteArray("const ") + type + " " + name + "[] = {\n";
    for (const Item &item : items)
        source += "    " + write(item) + ",\n";
    return source + "    {},\n};\n";
}

// C++ source that defines `KeyRegistry builtInKeyTables()` giving registry's tables.
QByteArray keyTablesSource(const KeyRegistry &registry)
{
    TablesWriter writer;
    std::vector<KeyTextSpan> items;
    std::vector<KeyEntryData> entries;
    for (const KeyEntry &entry : registry.keyTable()) {
        entries.push_back({entry.AsText, writer.add(entry.Strokes), uint32_t(items.size()),
                           uint32_t(entry.CycleList.size()), uint32_t(entry.VariantList.size())});
        for (const QStringList *list : {&entry.CycleList, &entry.VariantList})
            for (const QString &text : *list)
                items.push_back(writer.add(text));
    }
    // In code key order, so that the same tables always give the same source.
    std::vector<CodeKeyData> codeKeys;
    for (const auto &[key, position] : registry.codeKeys())
        codeKeys.push_back({writer.add(key), uint32_t(position)});
    std::sort(codeKeys.begin(), codeKeys.end(), [&writer](const auto &a, const auto &b) {
        const std::u16string_view units = writer.units();
        return units.substr(a.key.offset, a.key.length) < units.substr(b.key.offset, b.key.length);
    });

    // The window's fixed keys, in index order.
    std::set<int> fixedIndices;
    for (const KeyPlace &key : windowKeys())
        if (key.id.array == KeyArray::Key && isFixedKey(key.id.index))
            fixedIndices.insert(key.id.index);
    std::vector<FixedFaceData> fixedFaces;
    for (const int index : fixedIndices) {
        const FixedKeyFace face = fixedKeyFace(index);
        fixedFaces.push_back({uint32_t(index), writer.add(face.tag), writer.add(face.face)});
    }

    QByteArray source =
        "// Written at build time by keytables_source: the key tables. Do not edit.\n"
        "#include \"core/keytablesdata.h\"\n\n"
        "namespace pelisato {\n\nnamespace {\n\n"
        "const char16_t units[] = {\n";
    for (size_t i = 0; i < writer.units().size(); ++i)
        source += (i % 12 == 0 ? "    " : "") + QByteArray::number(writer.units()[i]) +
                  (i % 12 == 11 ? ",\n" : ", ");
    source += "0};\n";
    source += arraySource("KeyTextSpan", "items", items, spanSource);
    source += arraySource("KeyEntryData", "entries", entries, [](const KeyEntryData &entry) {
        return QByteArray("{") + (entry.asText ? "true" : "false") + ", " +
               spanSource(entry.strokes) + ", " + QByteArray::number(entry.firstItem) + ", " +
               QByteArray::number(entry.cycleCount) + ", " +
               QByteArray::number(entry.variantCount) + "}";
    });
    source += arraySource("CodeKeyData", "codeKeys", codeKeys, [](const CodeKeyData &codeKey) {
        return "{" + spanSource(codeKey.key) + ", " + QByteArray::number(codeKey.entry) + "}";
    });
    source += arraySource("FixedFaceData", "fixedFaces", fixedFaces, [](const FixedFaceData &face) {
        return "{" + QByteArray::number(face.index) + ", " + spanSource(face.tag) + ", " +
               spanSource(face.face) + "}";
    });
    source += "\nconst KeyTablesData tables = {units, items, entries, " +
              QByteArray::number(qulonglong(entries.size())) + ", codeKeys, " +
              QByteArray::number(qulonglong(codeKeys.size())) + ", fixedFaces, " +
              QByteArray::number(qulonglong(fixedFaces.size())) +
              "};\n\n} // namespace\n\n"
              "KeyRegistry builtInKeyTables()\n{\n    return KeyRegistry(tables);\n}\n\n"
              "} // namespace pelisato\n";
    return source;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: keytables_source FILE\n");
        return 2;
    }
    const KeyRegistry registry = Keyboard::buildKeyTables();
    if (registry.entryCount() == 0) {
        std::fprintf(stderr, "keytables_source: no key registered (is code page 932 there?)\n");
        return 1;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(keyTablesSource(registry)) < 0 || !file.flush()) {
        std::fprintf(stderr, "keytables_source: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
