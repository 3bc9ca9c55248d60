// SPDX-License-Identifier: MIT
// The floor for the keyboard window's start-up: a plain Qt window that draws what the keyboard
// shows first, with stock widgets and nothing more: a window of the same size and kind with a
// text box (both scroll bars, the keyboard focus) and the 60 keys with Japanese faces (the
// hiragana grid, the eight kind buttons and the two modifier keys) as push buttons in the same
// font. Any window drawing Japanese pays for what this one does (the font database, shaping and
// rasterising the faces); started and measured exactly like the program.
#include <QApplication>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr int side = 32; // a key's side in pixels

void addKey(const QString &face, const QRect &place, QWidget *window)
{
    auto *key = new QPushButton(face, window);
    key->setFocusPolicy(Qt::NoFocus);
    key->setGeometry(place);
}
// The first installed of the Japanese gothic families the keyboard asks for.
QFont japaneseFont()
{
    const QStringList installed = QFontDatabase::families();
    QFont font;
    for (const QString &family : {u"IPAGothic"_s, u"Noto Sans Mono CJK JP"_s}) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            font.setFamily(family);
            break;
        }
    }
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(9.75);
    return font;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
    window.setWindowTitle(u"Japanese window"_s);
    window.setFixedSize(528, 376);
    window.setFont(japaneseFont());

    auto *text = new QPlainTextEdit(&window);
    text->setGeometry(0, 0, 392, 128);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    const QString grid = u"わらやまはなたさかあをりゐみひにちしきいんるゆむふぬつすくう"
                         u"ーれゑめへねてせけえ～ろよもほのとそこお"_s;
    for (int i = 0; i < int(grid.size()); ++i)
        addKey(grid.at(i), QRect(72 + side * (i % 10), 136 + side * (i / 10), side, side), &window);
    const QString kinds[] = {u"かな"_s,   u"ｷｰﾎﾞｰﾄﾞ"_s, u"カナ"_s, u"ｶﾅ"_s,
                             u"ＡＢＣ"_s, u"ABC"_s,     u"携帯"_s, u"記号"_s};
    for (int i = 0; i < 8; ++i)
        addKey(kinds[i], QRect(400 + 2 * side * (i % 2), side * (i / 2), 2 * side, side), &window);
    addKey(u"ﾞ ﾟ"_s, QRect(0, 304, side, side), &window);
    addKey(u"小"_s, QRect(side, 304, side, side), &window);

    text->setFocus();
    window.show();
    return app.exec();
}
