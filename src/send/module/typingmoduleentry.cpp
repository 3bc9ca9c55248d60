// SPDX-License-Identifier: MIT
// The entry of the typing module, the one symbol it exports.
#include "send/typingmodule.h"

#include "send/wayland/waylandtextsender.h"
#include "send/x11/x11textsender.h"

namespace pelisato {

namespace {

class Module final : public TypingModule
{
public:
    std::unique_ptr<TextSender> createX11(const QByteArray &displayName,
                                          std::function<WindowId()> target) override
    {
        return X11TextSender::create(displayName, std::move(target));
    }

    std::unique_ptr<TextSender> createWayland() override { return WaylandTextSender::create(); }

    void restoreSpareKeys(const QByteArray &displayName) override
    {
        X11TextSender::restoreSpareKeys(displayName);
    }
};

} // namespace

} // namespace pelisato

extern "C" Q_DECL_EXPORT pelisato::TypingModule *pelisato_typing_module()
{
    static pelisato::Module module;
    return &module;
}
