// SPDX-License-Identifier: MIT
#include "app/kit/keyboard_navigation.h"

#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QVariantMap>

#include "app/keys/key_tool_tip.h"
#include "app/keys/keyboard_keys_source.h"
#include "app/keys/keyboard_table.h"
#include "app/kit/focus_chain.h"
#include "app/kit/open_popup.h"
#include "app/kit/press_control.h"

namespace numbrix {

namespace {

// The keys that move around, as the keys sheet lists them; the event
// handling below reads the same rows.
const KeyboardRow& nextRow() {
    // Built on the first call and kept, so the reference returned stays valid and keysInView can
    // hold its address.
    static const KeyboardRow row{QStringLiteral("Next control"), {}, {Qt::Key_Tab}, {}, {}};
    return row;
}

const KeyboardRow& previousRow() {
    // Qt reports Shift+Tab as Key_Backtab. The sheet shows the shortcut text instead, and
    // keysInView leaves the key itself out.
    static const KeyboardRow row{QStringLiteral("Previous control"),
                                 {},
                                 {Qt::Key_Backtab},
                                 {},
                                 {QStringLiteral("Shift+Tab")}};
    return row;
}

const KeyboardRow& pressRow() {
    static const KeyboardRow row{QStringLiteral("Press the control"),
                                 {},
                                 {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter},
                                 {Qt::Key_Enter},
                                 {}};
    return row;
}

const KeyboardRow& closeRow() {
    static const KeyboardRow row{
        QStringLiteral("Close the sheet, dialog or drawer"), {}, {Qt::Key_Escape}, {}, {}};
    return row;
}

const KeyboardRow& keysSheetRow() {
    static const KeyboardRow row{
        QStringLiteral("This list of keys"), {}, {Qt::Key_F1}, {}, {QStringLiteral("Ctrl+?")}};
    return row;
}

// Shift is not among these: Shift+Tab has to count as unchorded, and the question mark needs Shift
// on many layouts.
constexpr Qt::KeyboardModifiers kChordModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool isKeysSheetKey(const QKeyEvent& event) {
    // Masking drops Shift and the keypad flag, so Shift+F1 counts as F1. The comparison with
    // Control alone below is exact, so Ctrl+Alt+? does not match.
    const Qt::KeyboardModifiers chord = event.modifiers() & kChordModifiers;
    if (chord == Qt::NoModifier && rowTakesKey(keysSheetRow(), {event.key(), false})) {
        return true;
    }
    // Ctrl+?: Shift and the layout's question-mark key, with Control.
    return chord == Qt::ControlModifier && event.key() == Qt::Key_Question;
}

// Keys that move or use the focus: after them the focus is shown.
bool isNavigationKey(int key) {
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

// The ring's corner radius for a control: its own focusRingRadius or
// radius, or its background's radius, else a small rounding.
qreal ringRadiusOf(const QQuickItem* control) {
    for (const char* name : {"focusRingRadius", "radius"}) {
        // A control without the property gives an invalid value, for which toReal clears ok, and
        // the search goes on. A radius of 0 is an answer too and gives square corners.
        bool ok = false;
        const qreal radius = control->property(name).toReal(&ok);
        if (ok) {
            return radius;
        }
    }
    if (const auto* background = control->property("background").value<QQuickItem*>()) {
        bool ok = false;
        const qreal radius = background->property("radius").toReal(&ok);
        if (ok) {
            return radius;
        }
    }
    return 8;
}

QVariantMap sheetRow(const QString& what, const QStringList& keys) {
    return {{QStringLiteral("what"), what},
            {QStringLiteral("keys"), keys.join(QStringLiteral(", "))}};
}

bool isDigitRow(const KeyboardRow& row) {
    // Only a label of exactly one digit counts: "7" does, "10" does not.
    return row.label.size() == 1 && row.label.front().isDigit();
}

// A screen's rows for the sheet, its ten digit rows as one.
QVariantList sheetRows(const QList<KeyboardRow>& rows) {
    QVariantList listed;
    // The first digit row fixes where the merged line stands and later ones are dropped: rows 7,
    // 8, Clear become "0–9", Clear.
    bool digitsListed = false;
    for (const KeyboardRow& row : rows) {
        if (isDigitRow(row)) {
            if (!digitsListed) {
                digitsListed = true;
                listed.append(sheetRow(QStringLiteral("0–9"),
                                       {QStringLiteral("0–9"), QStringLiteral("Num 0–9")}));
            }
            continue;
        }
        listed.append(sheetRow(row.label, keyNamesOf(row)));
    }
    return listed;
}

}  // namespace

KeyboardNavigation::~KeyboardNavigation() {
    delete ring_;
}

void KeyboardNavigation::setRoot(QQuickItem* root) {
    if (root == root_) {
        return;
    }
    // The old root must stop reporting window changes, or its moves would redirect the filters
    // after it was replaced.
    QObject::disconnect(windowWatch_);
    root_ = root;
    if (root_ != nullptr) {
        windowWatch_ = connect(root_, &QQuickItem::windowChanged, this, &KeyboardNavigation::watch);
    }
    // The connection only tells of later changes, so the window the root is already in is taken up
    // here; a root without one stops the watching until it gets one.
    watch(root_ == nullptr ? nullptr : root_->window());
    emit rootChanged();
}

void KeyboardNavigation::watch(QQuickWindow* window) {
    if (window == window_) {
        return;
    }
    // The filters and the connection come off before the fields are overwritten, as afterwards the
    // old window and content item could not be reached from here.
    if (window_ != nullptr) {
        window_->removeEventFilter(this);
    }
    if (contentItem_ != nullptr) {
        contentItem_->removeEventFilter(this);
    }
    QObject::disconnect(focusWatch_);
    window_ = window;
    contentItem_ = window_ == nullptr ? nullptr : window_->contentItem();
    if (window_ != nullptr) {
        // The window sees every key before its items do (Tab, F1), the
        // content item every key no item used (Space and Enter on a
        // control), and the window every press of the pointer.
        window_->installEventFilter(this);
        contentItem_->installEventFilter(this);
        focusWatch_ = connect(window_, &QQuickWindow::activeFocusItemChanged, this,
                              &KeyboardNavigation::placeRing);
    }
    // The focused item belongs to the window, so a new window, or none, means the ring must move
    // or hide.
    placeRing();
}

// Returning true ends an event here, false lets it go on to the items. A key is seen at the window
// first and at the content item only if it gets that far; pointer presses merely hide the ring and
// continue to their target.
bool KeyboardNavigation::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (watched == window_) {
                return handleWindowKey(*static_cast<QKeyEvent*>(event));
            }
            if (watched == contentItem_) {
                return handleUnusedKey(*static_cast<QKeyEvent*>(event));
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            if (watched == window_) {
                setFocusVisible(false);
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

// The order matters: Tab comes first so that it works inside popups too, then Enter in a popup,
// then the sheet's key. Whatever none of them takes goes on to the focused item with false.
bool KeyboardNavigation::handleWindowKey(const QKeyEvent& event) {
    // Whoever types has read the key's tooltip, or did not need it.
    KeyToolTip::hide();
    if (isNavigationKey(event.key())) {
        setFocusVisible(true);
    }
    // Ctrl+Tab and the like are left to the items and to the system.
    const bool chord = (event.modifiers() & kChordModifiers) != Qt::NoModifier;
    if (!chord && (rowTakesKey(nextRow(), {event.key(), false}) ||
                   rowTakesKey(previousRow(), {event.key(), false}))) {
        // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift; both go backwards.
        const bool backwards =
            event.key() == Qt::Key_Backtab || event.modifiers().testFlag(Qt::ShiftModifier);
        moveFocus(!backwards);
        // Consumed even when there was nothing to move to, so Qt Quick's own Tab handling never
        // runs beside this one.
        return true;
    }
    if (handlePopupKey(event)) {
        return true;
    }
    if (isKeysSheetKey(event)) {
        // With a popup already open the key is swallowed without a request, so the sheet is not
        // stacked on top of it.
        if (window_ != nullptr && openPopupItem(*window_) == nullptr) {
            emit keysSheetRequested();
        }
        return true;
    }
    return false;
}

// Gives the focused control if this key should press it, else null. Auto-repeats are refused so
// that a held key presses once, and so is a key with Shift, Control, Alt or Meta. Text inputs are
// refused because Space and Enter belong to their editing.
QQuickItem* KeyboardNavigation::controlPressedBy(const QKeyEvent& event) const {
    if (event.isAutoRepeat() || window_ == nullptr ||
        (event.modifiers() & (kChordModifiers | Qt::ShiftModifier)) != Qt::NoModifier) {
        return nullptr;
    }
    // The keypad flag is not among the refused modifiers, as the keypad's Enter carries it; it is
    // passed on so that the row can tell the two apart.
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (!rowTakesKey(pressRow(), {event.key(), keypad})) {
        return nullptr;
    }
    QQuickItem* focused = window_->activeFocusItem();
    return takesTabFocus(focused) && !isTextInput(focused) ? focused : nullptr;
}

bool KeyboardNavigation::handleUnusedKey(const QKeyEvent& event) {
    // Runs for keys that reached the content item. The key counts as used only if pressControl
    // reports a press; otherwise it continues unhandled.
    QQuickItem* control = controlPressedBy(event);
    return control != nullptr && pressControl(control);
}

// Qt Quick Controls' popups keep every key to themselves, so a key inside
// one never comes back unused: Enter presses the focused control there
// before the popup sees it (Space is the buttons' own).
bool KeyboardNavigation::handlePopupKey(const QKeyEvent& event) {
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) {
        return false;
    }
    QQuickItem* popup = window_ == nullptr ? nullptr : openPopupItem(*window_);
    QQuickItem* control = popup == nullptr ? nullptr : controlPressedBy(event);
    // The ancestor test keeps Enter from pressing a control behind the popup that still has the
    // focus. pressControl stands last because it acts, and must run only once the other conditions
    // hold.
    return control != nullptr && popup->isAncestorOf(control) && pressControl(control);
}

bool KeyboardNavigation::moveFocus(bool forward) {
    if (window_ == nullptr) {
        return false;
    }
    QQuickItem* current = window_->activeFocusItem();
    // Inside the sheet, dialog or drawer on top when one is open.
    QQuickItem* popup = openPopupItem(*window_);
    // If the focus is still outside a popup, the walk does not meet it: Tab then starts at the
    // popup's first control and Shift+Tab at its last.
    QQuickItem* scope = popup != nullptr ? popup : window_->contentItem();
    QQuickItem* next = nextInFocusChain(scope, current, forward);
    if (next == nullptr) {
        return false;
    }
    next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Called directly too, since a chain with a single stop wraps onto the control that already
    // has the focus, and then no focus change is signalled.
    placeRing();
    return true;
}

void KeyboardNavigation::setFocusVisible(bool visible) {
    // Keys and presses call this over and over; only a real change emits the signal and places the
    // ring again.
    if (visible == focusVisible_) {
        return;
    }
    focusVisible_ = visible;
    emit focusVisibleChanged();
    placeRing();
}

QQuickItem* KeyboardNavigation::ring() {
    // Returns the ring already built, or null without a root. A failed build stores nothing, so a
    // later call tries again.
    if (ring_ != nullptr || root_ == nullptr) {
        return ring_;
    }
    QQmlEngine* engine = qmlEngine(root_);
    if (engine == nullptr) {
        return nullptr;
    }
    // Built the first time the keyboard moves the focus.
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/qt/qml/Numbrix/kit/FocusRing.qml")));
    ring_ = qobject_cast<QQuickItem*>(component.create(qmlContext(root_)));
    if (ring_ == nullptr) {
        qWarning("cannot build the focus ring: %s", qPrintable(component.errorString()));
        return nullptr;
    }
    // Owned here: the control it lies on may go first.
    ring_->setParent(this);
    return ring_;
}

// Brings the ring in line with the focus and focusVisible_; it can be called at any time. Text
// inputs get no ring, and neither does an item that is not a Tab stop, such as a screen's own
// focus node.
void KeyboardNavigation::placeRing() {
    QQuickItem* focused = window_ == nullptr ? nullptr : window_->activeFocusItem();
    QQuickItem* target =
        focusVisible_ && takesTabFocus(focused) && !isTextInput(focused) ? focused : nullptr;
    // Without a target only an existing ring is taken, to be hidden; ring() would build one for
    // nothing.
    QQuickItem* shown = target == nullptr ? ring_.data() : ring();
    if (shown != nullptr) {
        // On the control itself, so that it moves, scrolls and is clipped
        // with it.
        shown->setParentItem(target);
        shown->setProperty("target", QVariant::fromValue(target));
        if (target != nullptr) {
            shown->setProperty("radius", ringRadiusOf(target));
        }
        shown->setVisible(target != nullptr);
    }
    // Compared apart from the ring itself, so the change is reported even when the ring could not
    // be built.
    if (target != ringTarget_) {
        ringTarget_ = target;
        emit ringTargetChanged();
    }
}

// Puts together the sheet's content from the item focused at the moment of the call, so the result
// holds for that moment only. A screen that offers no rows gets no section, while the keys for
// moving around are listed in any case.
QVariantList KeyboardNavigation::keysInView() const {
    QVariantList sections;
    const QQuickItem* focused = window_ == nullptr ? nullptr : window_->activeFocusItem();
    const KeyboardKeysSource* source = keyboardKeysSourceOf(focused);
    const QList<KeyboardRow> screenRows =
        source == nullptr ? QList<KeyboardRow>() : source->keyboardRows();
    if (!screenRows.isEmpty()) {
        sections.append(QVariantMap{{QStringLiteral("title"), QStringLiteral("This screen")},
                                    {QStringLiteral("rows"), sheetRows(screenRows)}});
    }
    // Enter presses the focused control only where the screen does not
    // take it itself.
    KeyboardRow press = pressRow();
    if (rowOfKey(screenRows, {Qt::Key_Return, false}) != nullptr) {
        // With a screen that takes Enter, the line "Press the control" names Space alone.
        press.keys = {Qt::Key_Space};
        press.keypadKeys.clear();
    }
    QVariantList moving;
    const KeyboardRow* const movingRows[] = {&nextRow(), &previousRow(), &press, &closeRow(),
                                             &keysSheetRow()};
    for (const KeyboardRow* row : movingRows) {
        QStringList names;
        for (const int key : row->keys) {
            // Two keys with the same name are listed once. For "Previous control" the only key is
            // skipped, so the line shows just its shortcut, Shift+Tab.
            if (key != Qt::Key_Backtab && !names.contains(nameOfKey(key))) {
                names.append(nameOfKey(key));
            }
        }
        names.append(row->shortcuts);
        moving.append(sheetRow(row->label, names));
    }
    sections.append(QVariantMap{{QStringLiteral("title"), QStringLiteral("Moving around")},
                                {QStringLiteral("rows"), moving}});
    return sections;
}

}  // namespace numbrix
