#pragma once

#include <memory>
#include <string_view>

#include "platform/protools/abi.h"

class CEffectGroup;

/// An area of the host's plug-in window.
class CPlugInView {
public:
    virtual ~CPlugInView() = default;

    /// Called when the host wants a part of an attached view painted again.
    virtual void draw(const ViewRect& rect) = 0;

    void setBounds(const ViewRect& rect) { bounds = rect; }
    void setAttached(bool isAttached) { attached = isAttached; }
    /// Draws as much of `rect` as lies within the view.
    void refresh(const ViewRect& rect);

private:
    ViewRect bounds = {};
    bool attached = false;
};

/// The base of views that a plug-in paints by its own means.
class CCustomView : public CPlugInView {};

using ViewFactory = std::unique_ptr<CPlugInView> (*)();

/// The root of a plug-in's views, built from a description in place of a resource.
class CNoResourceView {
public:
    explicit CNoResourceView(const CEffectGroup& viewClasses) : group(viewClasses) {}

    /// Creates the view that a description such as "!ViewClass[('id')]" names; null when the group has no such class.
    CPlugInView* setContent(std::string_view description, const ViewRect& bounds);
    void refresh(const ViewRect& rect);

private:
    const CEffectGroup& group;
    std::unique_ptr<CPlugInView> content;
};
