// SPDX-License-Identifier: MIT
#include "widgets/keyboardapp.h"

#include "edit/caption.h"
#include "platform/typingsender.h"
#include "settings/browserwindow.h"
#include "settings/userdefwindow.h"
#include "text/cp932.h"
#include "widgets/textarea.h"

#include <QMessageBox>

namespace pelisato {

using namespace Qt::StringLiterals;

KeyboardApp::KeyboardApp()
    : window_(keyboard_), keys_(window_.textArea()), keyState_(&keys_),
      output_(window_.textArea()->inputContext(), keys_, yield_),
      voicing_(keyboard_.state().keys, output_), phonePad_(keyboard_, output_, voicing_),
      popup_(&window_), press_(keyboard_, output_, phonePad_, popup_), text_(window_.textArea()),
      textKeys_(text_, history_, keyState_, output_, callOuts_),
      commands_(editMenu_, text_, clipboard_, output_, history_, textKeys_),
      sendNotice_(new SendNoticeLabel(&window_, window_.textArea())),
      send_(new TextAreaSend(window_.textArea(), *sendNotice_, createTypingSender(), clipboard_,
                             [this](const QString &sent) {
                                 // One record of the undo history: Ctrl+Z brings it back.
                                 textKeys_.RecordEdit(0, 0, sent, {});
                                 text_.setText(text_.text().mid(sent.size()));
                             })),
      links_(
          desktopLinks_, clipboard_, [this] { return keyboard_.state().ProgramFolder; },
          [this] { return text_.text(); }),
      userDefKey_(settings_, keyboard_, press_, popup_, output_,
                  [this] { UserDefWindow::run(settings_, MainWindow::keyboardFont(), &window_); }),
      wwwKey_(
          settings_, keyboard_, press_, popup_, links_, [this] { return text_.text(); },
          [this] { BrowserWindow::run(settings_, MainWindow::keyboardFont(), &window_); })
{
    TextArea *area = window_.textArea();
    area->addKeyHandler(&textKeys_);
    textKeys_.setCommands(&commands_);
    area->setClipboard(&clipboard_);
    QObject::connect(area, &TextArea::pastingByItself, area,
                     [this](const QString &text) { commands_.recordTextBoxPaste(text); });
    QObject::connect(area, &TextArea::editedByItself, area,
                     [this](int start, const QString &removed, const QString &inserted) {
                         textKeys_.RecordEdit(0, start, removed, inserted);
                     });
    QObject::connect(area, &QPlainTextEdit::textChanged, &window_,
                     [this, area] { window_.setWindowTitle(textCaption(area->toPlainText())); });
    press_.setSendText(
        [this](bool firstLine) { send_->run(firstLine ? SendLines::FirstLine : SendLines::All); });
    QObject::connect(sendNotice_, &SendNoticeLabel::clicked, send_, &TextAreaSend::cancel);
    QObject::connect(&keyboard_, &Keyboard::inputModeRequested, window_.textArea(),
                     &TextArea::setInputMode);
    QObject::connect(&window_, &MainWindow::keyPushed, &window_,
                     [this](int index, int button) { press_.pushed(index, button); });
    QObject::connect(&window_, &MainWindow::keyHovered, &window_,
                     [this](int index) { press_.hovered(index); });
    QObject::connect(&window_, &MainWindow::exKeyPushed, &window_,
                     [this](int index) { voicing_.run(index); });
    QObject::connect(&window_, &MainWindow::userDefPushed, &window_,
                     [this](int button) { userDefKey_.pushed(button); });
    QObject::connect(&window_, &MainWindow::wwwPushed, &window_,
                     [this](int button) { wwwKey_.pushed(button); });
}

KeyboardApp::~KeyboardApp()
{
    // Closing the window commits what is composed; the handlers declared after the window are
    // gone by then.
    window_.textArea()->removeKeyHandler(&textKeys_);
    setCp932MissingHandler(nullptr);
}

void KeyboardApp::start(const QString &executableFolder, KeyRegistry keyTables)
{
    // Said when something first needs code page 932, a key at the latest.
    setCp932MissingHandler([this] {
        QMetaObject::invokeMethod(
            &window_, [this] { warnCp932Missing(); }, Qt::QueuedConnection);
    });
    editMenu_.buildTagIndex();
    keyboard_.Load(executableFolder, std::move(keyTables));
    settings_ = SettingsFolder::forProgram(keyboard_.state().ProgramFolder);
    editFeatures_ = std::make_unique<EditFeatures>(EditFeatures::Parts{
        .textArea = window_.textArea(),
        .menu = editMenu_,
        .keyState = keyState_,
        .keys = keys_,
        .callOuts = callOuts_,
        .programFolder = keyboard_.state().ProgramFolder,
        .settings = settings_,
        .text = text_,
        .clipboard = clipboard_,
        .history = history_,
        .output = output_,
        .links = links_,
        .runEditCommand = [this](int index) { commands_.RunEditCommand(index); },
        .openUserDefinitions = [this] { userDefKey_.pushed(1); }}); // as a left press
    editFeatures_->LoadLastQuote();
    window_.show();
}

void KeyboardApp::warnCp932Missing()
{
    auto *box = new QMessageBox(QMessageBox::Warning, window_.windowTitle(),
                                u"Code page 932 is not available (glibc's gconv modules are "
                                u"missing): the keys cannot type."_s,
                                QMessageBox::Ok, &window_);
    box->setObjectName(u"cp932Warning"_s);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false); // the window stays usable for what still works
    box->show();
}

} // namespace pelisato
