#include "widgets/keyboardapp.h"

#include "platform/typingsender.h"
#include "widgets/textarea.h"

#include <QTextCursor>

namespace pelisato {

KeyboardApp::KeyboardApp()
    : window_(keyboard_), keys_(window_.textArea()), keyState_(&keys_),
      output_(window_.textArea()->inputContext(), keys_, yield_),
      voicing_(keyboard_.state().keys, output_), phonePad_(keyboard_, output_, voicing_),
      popup_(&window_), press_(keyboard_, output_, phonePad_, popup_),
      sendNotice_(new SendNoticeLabel(&window_, window_.textArea())),
      send_(new TextAreaSend(window_.textArea(), *sendNotice_, createTypingSender(),
                             [this](const QString &) {
                                 QTextCursor cursor(window_.textArea()->document());
                                 cursor.select(QTextCursor::Document);
                                 cursor.removeSelectedText();
                             }))
{
    press_.setSendText([this] { send_->run(); });
    QObject::connect(&keyboard_, &Keyboard::inputModeRequested, window_.textArea(),
                     &TextArea::setInputMode);
    QObject::connect(&window_, &MainWindow::keyPushed, &window_,
                     [this](int index, int button) { press_.pushed(index, button); });
    QObject::connect(&window_, &MainWindow::keyHovered, &window_,
                     [this](int index) { press_.hovered(index); });
    QObject::connect(&window_, &MainWindow::exKeyPushed, &window_,
                     [this](int index) { voicing_.run(index); });
}

void KeyboardApp::start(const QString &executableFolder)
{
    editMenu_.buildTagIndex();
    keyboard_.Load(executableFolder);
    window_.show();
}

} // namespace pelisato
