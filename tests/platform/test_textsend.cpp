// SPDX-License-Identifier: MIT
#include "platform/keybatches.h"
#include "platform/previouswindow.h"
#include "platform/textsendaction.h"
#include "platform/waylandtextsender.h"
#include "support/recordingtextsender.h"

#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using namespace pelisato;

namespace {

using Result = TextSender::Result;

// A batch written as "spare keys|presses": characters stand for themselves, ⏎ for Return and
// ⇥ for Tab.
QString describe(const KeyBatch &batch)
{
    const auto show = [](std::uint32_t sym) {
        if (sym == keysym::Return)
            return u"⏎"_s;
        if (sym == keysym::Tab)
            return u"⇥"_s;
        const char32_t character = sym & 0x00ffffff;
        return QString::fromUcs4(&character, 1);
    };
    QString spare;
    QString presses;
    for (const std::uint32_t sym : batch.spareKeysyms)
        spare += show(sym);
    for (const std::uint32_t sym : batch.presses)
        presses += show(sym);
    return spare + u'|' + presses;
}

QStringList describe(const QList<KeyBatch> &batches)
{
    QStringList described;
    for (const KeyBatch &batch : batches)
        described.append(describe(batch));
    return described;
}

constexpr WindowId own = 7;

struct SendFixture
{
    QStringList log;
    RecordingSendSource source;
    RecordingSendNotice notice;
    RecordingTextSender *typing = nullptr;
    TextSendAction action;

    SendFixture(const QString &text, std::optional<Result> typingAnswer)
        : action(source, notice, makeTyping(typingAnswer),
                 std::make_unique<RecordingTextSender>(log, u"clipboard"_s, Result::Copied))
    {
        source.text = text;
    }

    std::unique_ptr<TextSender> makeTyping(std::optional<Result> answer)
    {
        if (!answer)
            return nullptr;
        auto sender = std::make_unique<RecordingTextSender>(log, u"typing"_s, *answer);
        typing = sender.get();
        return sender;
    }
};

const QString copied = TextSendAction::copiedMessage() + u"/5000"_s;
const QString armed = TextSendAction::armedMessage() + u"/0"_s;

} // namespace

class TestTextSend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void batches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("spareKeys");
        QTest::addColumn<QStringList>("batches");
        QTest::newRow("a repeated character uses one key")
            << u"かかかな"_s << 3 << QStringList{u"かな|かかかな"_s};
        QTest::newRow("more distinct characters than keys split in order")
            << u"日本語をかく"_s << 4 << QStringList{u"日本語を|日本語を"_s, u"かく|かく"_s};
        QTest::newRow("a repeat of an earlier batch's character comes again in the next")
            << u"abca"_s << 2 << QStringList{u"ab|ab"_s, u"ca|ca"_s};
        QTest::newRow("a newline is Return and takes no spare key")
            << u"あ\nい"_s << 1 << QStringList{u"あ|あ⏎"_s, u"い|い"_s};
        QTest::newRow("tab is the Tab key") << u"\tx"_s << 2 << QStringList{u"x|⇥x"_s};
        QTest::newRow("capitals and small letters are distinct keys")
            << u"Aa A"_s << 5 << QStringList{u"Aa |Aa A"_s};
        QTest::newRow("a character beyond the basic plane is one key")
            << u"𠮷野"_s << 1 << QStringList{u"𠮷|𠮷"_s, u"野|野"_s};
        QTest::newRow("other control characters type nothing")
            << u"\ra\u0007"_s << 2 << QStringList{u"a|a"_s};
        QTest::newRow("no spare key types nothing") << u"a"_s << 0 << QStringList();
        QTest::newRow("empty text") << QString() << 5 << QStringList();
    }

    void batches()
    {
        QFETCH(QString, text);
        QFETCH(int, spareKeys);
        QFETCH(QStringList, batches);
        QCOMPARE(describe(planKeyBatches(text, spareKeys)), batches);
    }

    void keysyms_data()
    {
        QTest::addColumn<uint>("character");
        QTest::addColumn<uint>("keysym");
        QTest::newRow("ASCII keeps its code") << 0x41u << 0x41u;
        QTest::newRow("Latin-1 keeps its code") << 0xe9u << 0xe9u;
        QTest::newRow("kana is a Unicode keysym") << 0x3042u << 0x1003042u;
        QTest::newRow("newline is Return") << 0x0au << 0xff0du;
        QTest::newRow("DEL types nothing") << 0x7fu << 0u;
    }

    void keysyms()
    {
        QFETCH(uint, character);
        QFETCH(uint, keysym);
        QCOMPARE(keysymOf(char32_t(character)), keysym);
    }

    void previousWindow_data()
    {
        QTest::addColumn<QList<WindowId>>("activeSequence");
        QTest::addColumn<QList<WindowId>>("clients");
        QTest::addColumn<WindowId>("chosen");
        QTest::newRow("the last active window before the program's own")
            << QList<WindowId>{1, 2, own} << QList<WindowId>{1, 2, own} << WindowId(2);
        QTest::newRow("no active window in between keeps the remembered one")
            << QList<WindowId>{1, 0, own, 0} << QList<WindowId>{2, 1, own} << WindowId(1);
        QTest::newRow("the program's own activation forgets nothing")
            << QList<WindowId>{3, own, own} << QList<WindowId>{3, own} << WindowId(3);
        QTest::newRow("a closed window gives way to the topmost other client")
            << QList<WindowId>{4, own} << QList<WindowId>{1, 2, own} << WindowId(2);
        QTest::newRow("never another active window: the topmost other client")
            << QList<WindowId>{own} << QList<WindowId>{5, 6, own} << WindowId(6);
        QTest::newRow("only the program's own window: none")
            << QList<WindowId>{own} << QList<WindowId>{own} << WindowId(0);
        QTest::newRow("no window manager lists: none")
            << QList<WindowId>() << QList<WindowId>() << WindowId(0);
    }

    void previousWindow()
    {
        QFETCH(QList<WindowId>, activeSequence);
        QFETCH(QList<WindowId>, clients);
        QFETCH(WindowId, chosen);
        PreviousWindow previous([](WindowId window) { return window == own; });
        for (const WindowId window : activeSequence)
            previous.activated(window);
        QCOMPARE(previous.choose(clients), chosen);
    }

    void senderKind_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("xtest");
        QTest::addColumn<bool>("virtualKeyboard");
        QTest::addColumn<SenderKind>("kind");
        QTest::newRow("X11 with XTest") << u"xcb"_s << true << false << SenderKind::X11;
        QTest::newRow("X11 without XTest") << u"xcb"_s << false << false << SenderKind::Clipboard;
        QTest::newRow("wlroots") << u"wayland"_s << false << true << SenderKind::Wayland;
        QTest::newRow("GNOME, KWin, Weston")
            << u"wayland"_s << false << false << SenderKind::Clipboard;
        QTest::newRow("no desktop") << u"offscreen"_s << true << true << SenderKind::Clipboard;
    }

    void senderKind()
    {
        QFETCH(QString, platform);
        QFETCH(bool, xtest);
        QFETCH(bool, virtualKeyboard);
        QFETCH(SenderKind, kind);
        QCOMPARE(chooseSenderKind(platform, xtest, virtualKeyboard), kind);
    }

    void fallbackOrder_data()
    {
        QTest::addColumn<std::optional<Result>>("typingAnswer");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<QString>("textAfter");
        QTest::newRow("typed: the text leaves the text area")
            << std::optional(Result::Typed) << QStringList{u"typing: 日本語"_s}
            << QStringList{u"hidden"_s} << QString();
        QTest::newRow("typing failed: the clipboard, and the text stays")
            << std::optional(Result::Failed)
            << QStringList{u"typing: 日本語"_s, u"clipboard: 日本語"_s} << QStringList{copied}
            << u"日本語"_s;
        QTest::newRow("no typing back end: the clipboard")
            << std::optional<Result>() << QStringList{u"clipboard: 日本語"_s} << QStringList{copied}
            << u"日本語"_s;
        QTest::newRow("armed: the window asks for the target")
            << std::optional(Result::Armed) << QStringList{u"typing: 日本語"_s}
            << QStringList{armed} << u"日本語"_s;
    }

    void fallbackOrder()
    {
        QFETCH(std::optional<Result>, typingAnswer);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, notices);
        QFETCH(QString, textAfter);
        SendFixture f(u"日本語"_s, typingAnswer);
        f.action.run();
        QCOMPARE(f.source.commits, 1);
        QCOMPARE(f.log, sent);
        QCOMPARE(f.notice.shown, notices);
        QCOMPARE(f.source.text, textAfter);
    }

    void armedSendFinishes_data()
    {
        QTest::addColumn<Result>("finish");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<QString>("textAfter");
        QTest::newRow("typed into the clicked window")
            << Result::Typed << QStringList{u"typing: かく"_s} << QStringList{armed, u"hidden"_s}
            << QString();
        QTest::newRow("typing failed: the clipboard")
            << Result::Failed << QStringList{u"typing: かく"_s, u"clipboard: かく"_s}
            << QStringList{armed, copied} << u"かく"_s;
    }

    void armedSendFinishes()
    {
        QFETCH(Result, finish);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, notices);
        QFETCH(QString, textAfter);
        SendFixture f(u"かく"_s, Result::Armed);
        f.action.run();
        f.typing->finish(finish);
        QCOMPARE(f.log, sent);
        QCOMPARE(f.notice.shown, notices);
        QCOMPARE(f.source.text, textAfter);
    }

    void emptyTextSendsNothing()
    {
        SendFixture f(QString(), Result::Typed);
        f.action.run();
        QCOMPARE(f.source.commits, 1);
        QVERIFY(f.log.isEmpty());
        QVERIFY(f.notice.shown.isEmpty());
        QVERIFY(f.source.removed.isEmpty());
    }

    void textChangedWhileArmedStays()
    {
        SendFixture f(u"かく"_s, Result::Armed);
        f.action.run();
        f.source.text = u"かくけ"_s;
        f.typing->finish(Result::Typed);
        QCOMPARE(f.source.removed, QStringList{u"かく"_s});
        QCOMPARE(f.source.text, u"かくけ"_s);
    }

    void waylandKeymap()
    {
        const KeyBatch batch = planKeyBatches(u"あA\n"_s, 10).front();
        const QByteArray keymap = keymapOf(batch);
        QVERIFY(keymap.contains("key <K9> { [ 0x1003042 ] };"));
        QVERIFY(keymap.contains("key <K10> { [ 0x41 ] };"));
        QVERIFY(keymap.contains("key <K11> { [ 0xff0d ] };"));
        QCOMPARE(keycodeIn(batch, 0x41), 10);
        QCOMPARE(keycodeIn(batch, keysym::Return), 11);
        QCOMPARE(keycodeIn(batch, keysym::Tab), 12);
    }
};

QTEST_GUILESS_MAIN(TestTextSend)
#include "test_textsend.moc"
