// SPDX-License-Identifier: MIT
// The three list readers on arbitrary settings files: the first input byte picks the file and
// the first index, the rest is the file. Each reader is run twice, over the option menu and an
// edit submenu, the second time after a longer list, so reused and hidden items are exercised.
#include "edit/editmenu.h"
#include "fuzzcheck.h"
#include "input/listmenus.h"
#include "settings/browserentry.h"

#include <QFile>

#include <cstdint>

using namespace pelisato;
using pelisato::fuzz::check;
using pelisato::fuzz::isValidUtf16;

namespace {

enum Reader { Quote, Dictionary, Browser };

template <typename ItemArray>
int fill(Reader reader, ItemArray &menu, int first, const SettingsFolder &settings)
{
    switch (reader) {
    case Quote:
        return FillQuoteMenu(menu, first, settings);
    case Dictionary:
        return FillDicMenu(menu, first, settings);
    case Browser:
        break;
    }
    return FillBrowserMenu(menu, first, settings);
}

// What must hold of the item at index after a fill that showed lines from first on.
template <typename Item>
void checkItem(const Item &item, int index, int first, int lines, Reader reader)
{
    if (index < first || (first == 0 && lines == 0))
        return; // before the list, or a menu an empty file left as it was
    check(item.visible == (index < first + lines),
          "the lines are the items from the first index on, and every later item is hidden");
    if (!item.visible)
        return;
    check(!item.tag.contains(u'\r') && !item.tag.contains(u'\n'), "a Tag is one line");
    check(isValidUtf16(item.caption) && isValidUtf16(item.tag), "items hold valid text");
    check(item.caption.size() <= 2 * (maxCaptionLength + 1), "captions are bounded");
    check(item.caption != u"-", "no item becomes a separator");
    if (reader == Browser)
        check(!item.caption.contains(GS), "a browser caption is the name alone");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const SettingsFolder settings(pelisato::fuzz::scratchFolder());
    const auto reader = Reader(data[0] % 3);
    const int first = data[0] & 0x80 ? 12 : 0;
    static const QString names[] = {QStringLiteral("Quote.ini"), QStringLiteral("UserDic.ini"),
                                    QStringLiteral("Browse.ini")};
    QFile file(settings.pathOf(names[reader]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    file.close();

    OptionMenu options;
    options.fill(QStringList(40, QStringLiteral("x")));
    const int optionLines = fill(reader, options, first, settings);
    check(optionLines >= 0 && optionLines <= maxListItems, "no more items than the list limit");
    for (int index = 0; index < options.items().size(); ++index)
        checkItem(options.items()[index], index, first, optionLines, reader);

    EditSubmenu submenu;
    for (int index = 0; index < 60; ++index)
        submenu.item(index).visible = index >= first;
    const int submenuLines = fill(reader, submenu, first, settings);
    check(submenuLines == optionLines, "every menu item array gets the same lines");
    for (const EditMenuItem &item : submenu.items())
        checkItem(item, item.index, first, submenuLines, reader);
    return 0;
}
