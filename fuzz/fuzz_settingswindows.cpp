// SPDX-License-Identifier: MIT
// What the two settings windows load and save, on arbitrary files: the input is the content of
// "UserDic.ini", "Quote.ini" and "Browse.ini" at once. Closing with nothing changed leaves each
// file byte for byte; what a window saves loads again as it was saved; text typed into the
// browser boxes (the input read as UTF-16) never adds an entry or a field.
#include "fuzzcheck.h"
#include "input/listmenus.h"
#include "settings/browserentry.h"
#include "settingswindows/browsersettings.h"
#include "settingswindows/userdefinitions.h"

#include <QFile>

#include <cstdint>
#include <cstring>

using namespace pelisato;
using pelisato::fuzz::check;

namespace {

const QString kFiles[] = {QStringLiteral("UserDic.ini"), QStringLiteral("Quote.ini"),
                          QStringLiteral("Browse.ini")};

QByteArray contents(const SettingsFolder &settings, const QString &name)
{
    QFile file(settings.pathOf(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void write(const SettingsFolder &settings, const QString &name, const QByteArray &bytes)
{
    QFile file(settings.pathOf(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

void checkUnchangedCloseKeepsFiles(const SettingsFolder &settings)
{
    QByteArray before[3];
    for (int i = 0; i < 3; ++i)
        before[i] = contents(settings, kFiles[i]);
    const UserDefinitions values = UserDefinitions::load(settings);
    const BrowserSettings browser = BrowserSettings::load(settings);
    check(values.changes().isEmpty() && browser.changes().isEmpty(),
          "a window loaded and closed unchanged has nothing to save");
    values.save();
    browser.save();
    for (int i = 0; i < 3; ++i)
        check(contents(settings, kFiles[i]) == before[i], "an unchanged close keeps every byte");
}

void checkSavedLoadsAgain(const SettingsFolder &settings)
{
    UserDefinitions values = UserDefinitions::load(settings);
    if (values.dictionaryFile.isEditable()) {
        values.dictionary += QStringLiteral("\n+");
        values.save();
        const UserDefinitions again = UserDefinitions::load(settings);
        check(again.dictionaryFile.isEditable(), "a saved dictionary loads editable");
        check(UserDefinitions::fileTextOf(again.dictionary) ==
                  UserDefinitions::fileTextOf(values.dictionary),
              "a saved dictionary loads as it was saved");
    }
    BrowserSettings browser = BrowserSettings::load(settings);
    if (browser.file().isEditable() && browser.rows().size() > 1) {
        browser.removeSelected();
        browser.save();
        const BrowserSettings again = BrowserSettings::load(settings);
        check(again.rows() == browser.rows(), "saved browser rows load as they were saved");
    }
}

void checkTypedBoxesKeepTheirEntry(const QString &typed)
{
    BrowserSettings browser{QString()};
    browser.setName(QStringLiteral("N") + typed);
    browser.setAddress(typed);
    browser.setParameters(typed);
    const QStringList lines = listLines(browser.fileText(), qsizetype(1) << 30);
    check(lines.size() == 1, "typed boxes make one entry");
    const qsizetype parameterLines = entryParametersText(typed).count(u'\n') + 1;
    check(lines[0].count(GS) == 1 + parameterLines, "each parameter line is one field");
    check(BrowserSettings(browser.fileText()).parameters() == entryParametersText(typed),
          "the parameters load again as typed, made fit");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const SettingsFolder settings(pelisato::fuzz::scratchFolder());
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QString &name : kFiles)
        write(settings, name, bytes);

    checkUnchangedCloseKeepsFiles(settings);
    checkSavedLoadsAgain(settings);

    QString typed(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(typed.data(), data, size / 2 * 2);
    checkTypedBoxesKeepTheirEntry(typed);
    return 0;
}
