// SPDX-License-Identifier: MIT
#include "core/keyboard.h"

#include "core/guarded.h"
#include "core/keykinds.h"
#include "core/programfolder.h"
#include "core/windowlayout.h"

namespace pelisato {

using namespace Qt::StringLiterals;

// Registers every key of windowKeys() with an empty face, before any label is set; KeySet::add
// ignores an id it already holds, so each key appears once and keeps the order windowKeys() gives.
Keyboard::Keyboard(QObject *parent) : QObject(parent)
{
    for (const KeyPlace &key : windowKeys())
        keys_.add(key.id);
}

void Keyboard::Load(const QString &executableFolder, KeyRegistry keyTables)
{
    // Each step runs inside guarded, so a throwing step is logged and the sequence goes on; a
    // field whose step failed keeps the value it had before.
    guarded("program folder", [&] { state_.ProgramFolder = programFolderOf(executableFolder); });
    // The key tables must be in place before labelFixedKeys, which reads the fixed faces from
    // state_.keys.
    state_.keys = std::move(keyTables);
    guarded("fixed key faces", [&] { labelFixedKeys(); });
    guarded("kind buttons", [&] { labelKindButtons(); });
    guarded("voicing key face", [&] { keys_.setText({KeyArray::ExKey, 0}, u"ﾞ ﾟ"_s); });
    guarded("size key face", [&] { keys_.setText({KeyArray::ExKey, 1}, u"小"_s); });
    // When symbolGroups throws, symbols stays empty, and both the symbol board's layout and the
    // catalogue are then built from that empty list.
    QList<SymbolGroup> symbols; // read once for the board's layout and its catalogue
    guarded("symbol groups", [&] { symbols = symbolGroups(); });
    // Each kind's layout is stored in its own guarded step, so one kind that fails leaves the
    // other kinds' layouts in LayoutTable.
    for (int kind = firstKeyKind; kind <= lastKeyKind; ++kind) {
        guarded("layout string", [&] {
            state_.LayoutTable.insert(kind, kind == SymbolBoard ? symbolBoardLayout(symbols)
                                                                : layoutString(kind));
        });
    }
    guarded("symbol catalogue", [&] { state_.SymbolCatalogue = buildSymbolCatalogue(symbols); });
    guarded("www key face", [&] { keys_.setText({KeyArray::Www, 0}, u"www"_s); });
    guarded("user definitions key face", [&] {
        keys_.setText({KeyArray::UserDef, 0}, u"ﾕｰｻﾞ\r\n定義"_s);
    });
    // Comes last because SelectKeyKind reads LayoutTable and the kind buttons' tags that the steps
    // above set.
    guarded("first key kind", [&] { SelectKeyKind(Hiragana); });
}

void Keyboard::labelFixedKeys()
{
    // Only indices of 100 and above take registry faces; the grid keys below that are labelled by
    // SelectKeyKind.
    for (const int index : keys_.indices(KeyArray::Key)) {
        if (!isFixedKey(index))
            continue;
        const FixedKeyFace fixed = state_.keys.fixedFace(index);
        keys_.setTag({KeyArray::Key, index}, fixed.tag);
        keys_.setText({KeyArray::Key, index}, fixed.face);
    }
    // Set after the loop, so these four captions replace whatever the registry gave those keys,
    // while their tags stay.
    keys_.setText({KeyArray::Key, 1008}, u"後退"_s);
    keys_.setText({KeyArray::Key, 1127}, u"削除"_s);
    keys_.setText({KeyArray::Key, 1032}, u"空白／変換"_s);
    keys_.setText({KeyArray::Key, 1013}, u"確定／改行"_s);
}

void Keyboard::labelKindButtons()
{
    for (int kind = firstKeyKind; kind <= lastKeyKind; ++kind) {
        keys_.setText({KeyArray::KeyKind, kind}, kindButtonFace(kind));
        keys_.setTag({KeyArray::KeyKind, kind}, kindButtonTag(kind));
    }
}

void Keyboard::SelectKeyKind(int k)
{
    // PressedKind is 0 before the first selection; taking firstKeyKind makes the release below
    // target a real button.
    if (state_.PressedKind == 0)
        state_.PressedKind = firstKeyKind;
    // Releases before pressing, so reselecting the kind already pressed leaves its button pushed
    // in.
    keys_.setPressed({KeyArray::KeyKind, state_.PressedKind}, false);
    keys_.setPressed({KeyArray::KeyKind, k}, true);
    state_.PressedKind = k;

    // The kind button's tag names the mode its kind types in.
    if (const std::optional<InputMode> mode =
            inputModeOf(keys_.tag({KeyArray::KeyKind, k}).toInt()))
        Q_EMIT inputModeRequested(*mode);

    // A kind missing from LayoutTable gives an empty layout, and the grid keys then get empty
    // faces and tags.
    const QList<GridFace> faces = gridFaces(k, state_.LayoutTable.value(k));
    for (int i = 0; i < faces.size(); ++i) {
        keys_.setText({KeyArray::Key, i}, faces[i].face);
        keys_.setTag({KeyArray::Key, i}, faces[i].tag);
    }
    // The size key is relabelled on every switch: "大" for kinds 7, 8 and 11, "小" for the rest.
    keys_.setText({KeyArray::ExKey, 1}, sizeKeyFace(k));
}

} // namespace pelisato
