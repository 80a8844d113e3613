// SPDX-License-Identifier: MIT
#include "ui/toolkit/accessibility.h"

#include "ui/toolkit/announcer.h"
#include "ui/toolkit/image_key.h"
#include "ui/toolkit/link_label.h"
#include "ui/toolkit/radio_group.h"
#include "ui/toolkit/skin_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <vector>

namespace zc {
namespace {

// A widget presented with a Press action in front of Qt's widget actions (set focus).
class PressableAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    // Press is listed ahead of whatever actions Qt's widget interface reports, such as set focus,
    // so it is always the first action name.
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    // A Press on a disabled widget does nothing and is not passed on to the base class. Only other
    // action names reach Qt's own handling.
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            if (widget()->isEnabled()) press();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    // Space is reported as the key for Press. Every other action keeps the bindings Qt gives it.
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction()) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

protected:
    // Each subclass decides what pressing means for its widget; the ones here click it.
    virtual void press() = 0;
};

// A key; a latching key (hyp) is a check box, checked while latched: screen readers speak the
// checked state of a check box, and not that of a push button.
class KeyAccessible : public PressableAccessible {
public:
    // The Button role given to the base is only a starting value: role() below chooses the role
    // again on every query.
    explicit KeyAccessible(ImageKey* key) : PressableAccessible(key, QAccessible::Button) {}

    // The role follows the key's current latchability: a latchable key reports CheckBox and any
    // other key reports Button.
    QAccessible::Role role() const override {
        return key()->isLatchable() ? QAccessible::CheckBox : QAccessible::Button;
    }

    // A covered key is reported invisible and unfocusable, so it is not offered alongside the key
    // covering it. On a latchable key, checked mirrors the latch. The pressed state follows isDown
    // on every key.
    QAccessible::State state() const override {
        QAccessible::State s = PressableAccessible::state();
        const ImageKey* k = key();
        if (k->isCovered()) {
            s.invisible = true;
            s.focusable = false;
        }
        if (k->isLatchable()) {
            s.checkable = true;
            s.checked = k->isLatched();
        }
        s.pressed = k->isDown();
        return s;
    }

protected:
    void press() override { key()->click(); }

private:
    ImageKey* key() const { return static_cast<ImageKey*>(object()); }
};

// An activatable label: one of a set of which exactly one is highlighted (the unit categories,
// the constants groups), so a radio button, checked while highlighted.
class LabelButtonAccessible : public PressableAccessible {
public:
    // These labels are exposed as radio buttons because exactly one of each set is highlighted at
    // a time.
    explicit LabelButtonAccessible(SkinLabel* label)
        : PressableAccessible(label, QAccessible::RadioButton) {}

    // When no accessible name is set, the label's visible text serves as its name. An explicit
    // accessible name still wins.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty()) return label()->text();
        return PressableAccessible::text(t);
    }

    // Checked mirrors the highlight, so the single highlighted label of a set is the checked radio
    // button.
    QAccessible::State state() const override {
        QAccessible::State s = PressableAccessible::state();
        s.checkable = true;
        s.checked = label()->isHighlighted();
        return s;
    }

protected:
    void press() override { label()->click(); }
    SkinLabel* label() const { return static_cast<SkinLabel*>(object()); }
};

// A link keeps the name fallback and the click-on-press of a label button, but reports the Link
// role.
class LinkAccessible : public LabelButtonAccessible {
public:
    explicit LinkAccessible(LinkLabel* link) : LabelButtonAccessible(link) {}

    QAccessible::Role role() const override { return QAccessible::Link; }

    // This starts from PressableAccessible's state rather than LabelButtonAccessible's, so a link
    // is never checkable or checked; only linked is added.
    QAccessible::State state() const override {
        QAccessible::State s = PressableAccessible::state();
        s.linked = true;
        return s;
    }
};

class RadioGroupAccessible;

// One item of a radio group; it has no widget of its own.
class RadioItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // An item is identified only by its group and its index; it has no QObject of its own.
    RadioItemAccessible(RadioGroup* group, int index) : m_group(group), m_index(index) {}

    // Only the action interface is exposed; every other interface type is refused with null.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // An item turns invalid once its group is destroyed (the QPointer goes null) or the group has
    // shrunk below its index.
    bool isValid() const override { return m_group && m_index < m_group->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_group ? m_group->window()->windowHandle() : nullptr;
    }
    // The parent is whatever interface Qt returns for the group; for a RadioGroup, the factory
    // below makes that a RadioGroupAccessible.
    QAccessibleInterface* parent() const override {
        return m_group ? QAccessible::queryAccessibleInterface(m_group.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) return m_group->itemAccessibleName(m_index);
        if (t == QAccessible::Description) return m_group->itemAccessibleDescription(m_index);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The item rectangle is in group coordinates and is moved to screen coordinates. For example,
    // an item at (10,4) sized 40x16, in a group whose origin is at screen (300,200), gives
    // (310,204) sized 40x16.
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = m_group->itemRect(m_index);
        return QRect(m_group->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override { return QAccessible::RadioButton; }

    // An invalid item sets only the invalid flag. Otherwise the state is read from the group, and
    // only the checked item counts as focused while the group has focus.
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.checkable = true;
        s.checked = m_group->currentIndex() == m_index;
        s.invisible = !m_group->isVisible();
        s.disabled = !m_group->isEnabled();
        s.focusable = m_group->focusPolicy() != Qt::NoFocus;
        s.focused = m_group->hasFocus() && s.checked;
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // Pressing an item clicks it through the group, but only if the item is valid and the group is
    // enabled.
    void doAction(const QString& action) override {
        if (action == pressAction() && isValid() && m_group->isEnabled())
            m_group->clickItem(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<RadioGroup> m_group;
    int m_index;
};

// The group presents its items as child interfaces, which are created lazily and registered with
// Qt.
class RadioGroupAccessible : public QAccessibleWidget {
public:
    explicit RadioGroupAccessible(RadioGroup* group)
        : QAccessibleWidget(group, QAccessible::Grouping) {}

    // Each item interface that was registered is deleted with the group's interface. A zero id
    // marks a slot that was never created.
    ~RadioGroupAccessible() override {
        for (const QAccessible::Id id : m_children)
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return group()->count(); }

    // The id cache grows with zeros up to the live count, and an item is registered on its first
    // request. Later calls return the same interface by id. For example, in a group of 3, a first
    // child(2) leaves the cache as {0,0,id}.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        if (m_children.size() < std::size_t(childCount()))
            m_children.resize(std::size_t(childCount()), 0);
        QAccessible::Id& id = m_children[std::size_t(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new RadioItemAccessible(group(), index));
        return QAccessible::accessibleInterface(id);
    }

    // Only slots already created can match, since uncreated slots hold zero.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < m_children.size(); ++i)
            if (m_children[i] != 0 && QAccessible::accessibleInterface(m_children[i]) == child)
                return int(i);
        return -1;
    }

    // The screen point is mapped into group coordinates. A negative index from indexAt means the
    // point is on no item.
    QAccessibleInterface* childAt(int x, int y) const override {
        const int index = group()->indexAt(group()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }

    // The current item is the focused child, but only while the group itself has focus.
    QAccessibleInterface* focusChild() const override {
        if (!group()->hasFocus()) return nullptr;
        const int current = group()->currentIndex();
        return current >= 0 ? child(current) : nullptr;
    }

private:
    RadioGroup* group() const { return static_cast<RadioGroup*>(object()); }

    // This cache is mutable because the const child() fills it on demand.
    mutable std::vector<QAccessible::Id> m_children;
};

// The announcer: a notification named by its text.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    // The announcer's current text is its accessible name, so what it is given is read out as that
    // name.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<Announcer*>(object())->text();
        return QAccessibleWidget::text(t);
    }
};

// Class names are compared exactly, and non-widget objects are refused. A SkinLabel that is not
// activatable gets null, which leaves it to Qt's default handling.
QAccessibleInterface* toolkitFactory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String(ImageKey::staticMetaObject.className()))
        return new KeyAccessible(static_cast<ImageKey*>(object));
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    if (className == QLatin1String(RadioGroup::staticMetaObject.className()))
        return new RadioGroupAccessible(static_cast<RadioGroup*>(object));
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()))
        return new LinkAccessible(static_cast<LinkLabel*>(object));
    if (className == QLatin1String(SkinLabel::staticMetaObject.className())) {
        auto* label = static_cast<SkinLabel*>(object);
        if (label->isActivatable()) return new LabelButtonAccessible(label);
    }
    return nullptr;
}

} // namespace

// The static flag makes every call after the first a no-op, so the factory is installed only once.
void installToolkitAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(&toolkitFactory);
}

} // namespace zc
