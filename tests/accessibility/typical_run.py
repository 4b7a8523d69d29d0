#!/usr/bin/env python3
"""The typical run of the program driven only through AT-SPI, as a screen reader's client
drives it: carbonation only, verification of the entered values, from the root of the tree;
then a run again from the performance verification with the values the forms show, and one
aborted.

Entries are set through EditableText, buttons pressed through Action, the tree item chosen
through Selection (or, where the toolkit's bridge offers no Selection on the tree, through
Table), the result boxes read through Text. The results are checked, and so is that the
read-only boxes refuse an edit. The forms are answered by their title: a form the script has
no answer for is passed with its default button (Next) and the values it shows.

The program runs in Japanese (the C locale) or, with --language=en, in English (LANG of an
English locale, LC_ALL unset). The controls are found by the names the program gives them:
the Japanese texts of the code, and in English their translations in the catalogue
translations/vorla_en.ts, so that the script follows the catalogue. Every control it uses must
have a name and be reachable by keyboard (focusable); no two controls of a form or of the main
window (its buttons and the menu bar) take one Alt key; in English, nothing a screen reader
reads on the forms, the main window and the question at the end has a Japanese character.

Usage: typical_run.py [--language=ja|en] VORLA_EXECUTABLE. Needs a display and a session bus
with the accessibility bus (run_typical_run.sh makes both). Every wait is on a condition, with
a generous bound (VORLA_ATSPI_TIMEOUT seconds, default 120), since the machine may be loaded.
"""

import os
import re
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

TIMEOUT = float(os.environ.get("VORLA_ATSPI_TIMEOUT", "120"))
CATALOGUE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                         "translations", "vorla_en.ts")
LANGUAGES = ("ja", "en")


class Failure(Exception):
    pass


def without_mnemonic(text):
    """The text as a screen reader reads a control's name: the mnemonic's ampersand gone
    ("&&" keeps one), trimmed."""
    out, i = [], 0
    while i < len(text):
        if text[i] == "&":
            i += 1
            if i < len(text) and text[i] == "&":
                out.append("&")
                i += 1
            continue
        out.append(text[i])
        i += 1
    return "".join(out).strip()


class Words:
    """The texts of the program in one language. Japanese is the source language: a text is
    the code's own. English is the catalogue's translation of it in its context; a text the
    catalogue has no finished translation of is a failure, not a guess."""

    def __init__(self, language):
        if language not in LANGUAGES:
            raise Failure(f"no language {language!r} (one of {', '.join(LANGUAGES)})")
        self.language = language
        self.english = {}
        if language == "en":
            try:
                catalogue = ElementTree.parse(CATALOGUE).getroot()
            except (OSError, ElementTree.ParseError) as error:
                raise Failure(f"the catalogue {CATALOGUE} cannot be read: {error}")
            for context in catalogue.iter("context"):
                name = context.findtext("name")
                for message in context.iter("message"):
                    translation = message.find("translation")
                    if translation is None or translation.get("type") in (
                            "unfinished", "vanished", "obsolete"):
                        continue
                    forms = translation.findall("numerusform")
                    text = (forms[0] if forms else translation).text or ""
                    self.english[(name, message.findtext("source"))] = text

    def __call__(self, context, source):
        if self.language == "ja":
            return source
        try:
            return self.english[(context, source)]
        except KeyError:
            raise Failure(f"the catalogue has no English text of {source!r} in {context}")

    def name(self, context, source):
        """The name of a control that shows the text: without its mnemonic, trimmed."""
        return without_mnemonic(self(context, source))

    def field(self, context, source):
        """The name of an entry named by its field's text, as the main window's items and the
        reliability window's fields are read: a Japanese mnemonic "(&M)" left out whole."""
        return without_mnemonic(re.sub(r"\(&.\)", "", self(context, source)))

    def filled(self, context, source, *values):
        """The text with its places %1, %2… filled, as QString::arg fills them."""
        text = self(context, source)
        for i, value in enumerate(values, start=1):
            text = text.replace(f"%{i}", value)
        return text


def wait_for(what, condition, timeout=TIMEOUT):
    """The first true value of condition(), polled until the bound; objects may vanish or
    not answer while the program works, which only means: not yet."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = condition()
            if value:
                return value
        except Failure:
            raise
        except Exception as error:  # a window closing under the query, a busy program
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}{detail}")
        time.sleep(0.05)


def fresh(accessible):
    """Forget what libatspi cached of the object, so that states and texts are read anew."""
    Atspi.Accessible.clear_cache(accessible)
    return accessible


def descendants(root):
    stack = [root]
    while stack:
        node = stack.pop()
        yield node
        try:
            children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        except Exception:
            continue
        stack.extend(reversed([c for c in children if c is not None]))


def find(root, role, name=None, contains=None):
    for node in descendants(root):
        try:
            if node.getRoleName() != role:
                continue
            if name is not None and node.name != name:
                continue
            if contains is not None and contains not in node.name:
                continue
            return node
        except Exception:
            continue
    return None


def need(root, role, name=None, contains=None):
    node = find(root, role, name, contains)
    if node is None:
        raise Failure(f"no {role} named {name or contains!r} in {root.name!r}:\n" + outline(root))
    return node


def outline(root, depth=0):
    """What a screen reader sees below root, for the failure message."""
    lines = []
    try:
        text = ""
        if "Text" in pyatspi.listInterfaces(root):
            text = " = " + repr(root.queryText().getText(0, -1))
        lines.append("  " * depth + f"[{root.getRoleName()}] {root.name!r}{text}")
        for i in range(root.childCount):
            child = root.getChildAtIndex(i)
            if child is not None:
                lines.append(outline(child, depth + 1))
    except Exception as error:
        lines.append("  " * depth + f"(gone: {error})")
    return "\n".join(lines)


def is_japanese(c):
    """A character that only Japanese text has: kana, kanji, the ideographic space and
    punctuation, the squared units (㎜, ㎡), the full-width and half-width forms. Greek letters
    and the signs of the symbols (γcb, ≤, √) are not."""
    c = ord(c)
    return (0x3000 <= c <= 0x30FF or 0x3300 <= c <= 0x33FF or 0x3400 <= c <= 0x4DBF
            or 0x4E00 <= c <= 0x9FFF or 0xFF00 <= c <= 0xFFEF)


# The View menu's choice of the language: it and its two choices name each language in itself,
# in either language.
LANGUAGE_ITEM = "表示言語 / Language"


def heard_in_japanese(root):
    """The first name, description or text below root that a screen reader would read with a
    Japanese character in it, as "[role] text"; None if there is none. The choice of the
    language is left out."""
    stack = [root]
    while stack:
        node = stack.pop()
        try:
            if node.name == LANGUAGE_ITEM:
                continue
            stack.extend(c for c in (node.getChildAtIndex(i) for i in range(node.childCount))
                         if c is not None)
            heard = [node.name, node.description]
            if "Text" in pyatspi.listInterfaces(node):
                heard.append(node.queryText().getText(0, -1))
            for text in heard:
                if text and any(is_japanese(c) for c in text):
                    return f"[{node.getRoleName()}] {text!r}"
        except Exception:
            continue
    return None


def all_english(words, root):
    """In English, nothing below root reads in Japanese."""
    if words.language == "en":
        found = heard_in_japanese(root)
        if found:
            raise Failure(f"{root.name!r} reads {found} in English:\n" + outline(root))


def alt_key(node):
    """The Alt key that reaches the control (its mnemonic, as the bridge gives its actions' key
    bindings: "Alt+N"), upper-cased; None for a control without one."""
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return None
    for i in range(actions.nActions):
        binding = actions.getKeyBinding(i) or ""
        if binding.startswith("Alt+"):
            return binding.upper()
    return None


def one_key_each(nodes, where):
    """No two of the controls take one Alt key: the key would reach only one of them."""
    taken = {}
    for node in nodes:
        key = alt_key(node)
        if key is None:
            continue
        if key in taken:
            raise Failure(f"{taken[key]!r} and {node.name!r} both take {key} in {where!r}")
        taken[key] = node.name


def controls(root, roles=("push button", "radio button", "check box", "menu item")):
    """The controls below root that a person presses, not below a menu (whose items are
    reached within the open menu)."""
    stack = [root]
    while stack:
        node = stack.pop()
        try:
            role = node.getRoleName()
            if role in roles:
                yield node
            if role != "popup menu" and role != "menu item":
                stack.extend(c for c in (node.getChildAtIndex(i) for i in range(node.childCount))
                             if c is not None)
        except Exception:
            continue


def has_state(node, state):
    return fresh(node).getState().contains(state)


def reachable(node):
    """A control that a person reaches by keyboard as well: named, and focusable."""
    if not node.name.strip():
        raise Failure(f"a {node.getRoleName()} without a name")
    if not has_state(node, pyatspi.STATE_FOCUSABLE):
        raise Failure(f"{node.name!r} ({node.getRoleName()}) cannot take the keyboard focus")
    return node


def press(node, action=None):
    """Runs the node's action (by name, or its first) through the Action interface."""
    acts = node.queryAction()
    names = [acts.getName(i) for i in range(acts.nActions)]
    index = names.index(action) if action else 0
    if not acts.doAction(index):
        raise Failure(f"{node.name!r}: action {names[index]!r} was refused")


def text_of(node):
    return fresh(node).queryText().getText(0, -1)


def set_entry(dialog, name, value):
    """Writes the value into the entry of that name through EditableText and reads it back
    through Text."""
    entry = reachable(need(dialog, "text", name=name))
    if not entry.queryEditableText().setTextContents(value):
        raise Failure(f"{entry.name!r} refused {value!r}")
    wait_for(f"{entry.name!r} to read {value!r}", lambda: text_of(entry) == value)


def check(button):
    """Presses a radio button or check box unless it is already checked."""
    reachable(button)
    if not has_state(button, pyatspi.STATE_CHECKED):
        press(button)
    wait_for(f"{button.name!r} checked", lambda: has_state(button, pyatspi.STATE_CHECKED))


def uncheck(button):
    reachable(button)
    if has_state(button, pyatspi.STATE_CHECKED):
        press(button)
    wait_for(f"{button.name!r} not checked", lambda: not has_state(button, pyatspi.STATE_CHECKED))


def start_accessibility_bus():
    """Starts the accessibility bus and its registry before the program, as a desktop session
    does, so that the program finds them when it starts."""
    from gi.repository import Gio

    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None,
                      Gio.DBusCallFlags.NONE, int(TIMEOUT * 1000), None)
    pyatspi.Registry.getDesktop(0).childCount


def locale_of(language):
    """The locale variables under which the program starts in the language: Japanese in the C
    locale, English in an English one named by LANG alone, as a user's session sets it."""
    if language == "en":
        return {"LANG": "en_US.UTF-8"}
    return {"LC_ALL": "C.UTF-8"}


class Program:
    def __init__(self, executable, *arguments, language="ja"):
        start_accessibility_bus()
        self.words = Words(language)
        self.scratch = tempfile.TemporaryDirectory(prefix="vorla-atspi-")
        env = {k: v for k, v in os.environ.items()
               if k not in ("LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE")}
        env.update(locale_of(language))
        env.update(
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
            QT_QPA_PLATFORM="xcb",
            XDG_RUNTIME_DIR=os.path.join(self.scratch.name, "runtime"),
            XDG_CONFIG_HOME=os.path.join(self.scratch.name, "config"),
            HOME=self.scratch.name,
        )
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        self.process = subprocess.Popen([executable, *arguments], env=env)
        self.app = wait_for("the program on the accessibility bus", self._application)
        self.frame = wait_for("the main window", lambda: find(self.app, "frame"))

    def _application(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended with status {self.process.returncode}")
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def windows(self):
        app = fresh(self.app)
        return [app.getChildAtIndex(i) for i in range(app.childCount)]

    def shown(self, *roles):
        """The shown windows of those roles."""
        return [w for w in self.windows() if w is not None and w.getRoleName() in roles
                and has_state(w, pyatspi.STATE_SHOWING)]

    def dialog(self, title):
        """The window of that title once it is shown; a message box instead is a failure."""

        def shown():
            for window in self.windows():
                if window is None or not has_state(window, pyatspi.STATE_SHOWING):
                    continue
                if window.name == title:
                    return window
                if window.getRoleName() in ("alert", "dialog"):
                    raise Failure(f"{window.name!r} instead of {title!r}:\n" + outline(window))
            return None

        return wait_for(f"the form {title!r}", shown)

    def alert(self):
        """The message box or dialog shown now, or None."""
        windows = self.shown("alert", "dialog")
        return windows[0] if windows else None

    def end(self, reply=None):
        """Ends the program with the form's End button; it must exit with status 0 (in the
        sanitizer build that includes no leak and no other finding). With a reply (the
        button's text in the catalogue's context ExerciseSession), the question whether to
        save the run as an exercise file comes first and is answered with that button."""
        w = self.words
        end = need(self.frame, "push button", name=w.name("vorla::ui::CVorlaView", "終了"))
        press(reachable(end), "Press")
        if reply:
            box = wait_for("the question whether to save", self.alert)
            all_english(w, box)
            press(reachable(need(box, "push button", name=w.name("ExerciseSession", reply))))
        try:
            status = self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after End")
        if status != 0:
            raise Failure(f"the program ended with status {status}")

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.scratch.cleanup()


def next_form(program, dialog, button):
    """Presses the button; the form has gone when its window is hidden or, as the forms of a
    run are shown in one window, when the window shows the next form. A message box instead
    (a refused entry) is a failure."""
    title = dialog.name
    press(reachable(button))

    def gone():
        boxes = program.shown("alert")
        if boxes:
            raise Failure(f"{boxes[0].name!r} after {title!r}:\n" + outline(boxes[0]))
        return not has_state(dialog, pyatspi.STATE_SHOWING) or fresh(dialog).name != title

    wait_for(f"{title!r} to close", gone)


def default_button(form):
    """The button that Enter presses on the form: its Next."""
    for node in descendants(form):
        if node.getRoleName() == "push button" and has_state(node, pyatspi.STATE_IS_DEFAULT):
            return node
    raise Failure(f"no default button on {form.name!r}:\n" + outline(form))


def answer_run(program, answers):
    """Answers the forms of one run until it ends, each by its title: a form of `answers` (a
    title to a function that fills the form and returns the button that leaves it) by its
    answer, any other form with its default button and the values it shows. The run has ended
    when the main window takes input again and no form is shown. Returns the titles met."""
    frame = program.frame

    def next_or_end():
        forms = program.shown("dialog")
        if forms:
            return forms[0]
        boxes = program.shown("alert")
        if boxes:
            raise Failure(f"{boxes[0].name!r} during the run:\n" + outline(boxes[0]))
        return "end" if has_state(frame, pyatspi.STATE_SENSITIVE) else None

    met = []
    form = wait_for("the run's first form", lambda: next(iter(program.shown("dialog")), None))
    while form != "end":
        title = form.name
        all_english(program.words, form)
        one_key_each(controls(form), title)
        answer = answers.get(title)
        button = answer(form) if answer else default_button(form)
        next_form(program, form, button)
        met.append(title)
        form = wait_for(f"the form after {title!r} or the end of the run", next_or_end)
    return met


def joined(*parts):
    """A name made of the names of its parts: a control named by its frame and its label, a
    result box by its panel and its label."""
    return " ".join(parts)


def select_tree_item(tree, name):
    """Chooses the item through Selection where the tree offers it, else through Table."""
    cells = [tree.getChildAtIndex(i) for i in range(tree.childCount)]
    index = next((i for i, c in enumerate(cells) if c is not None and c.name == name), None)
    if index is None:
        raise Failure(f"no item {name!r} in the tree:\n" + outline(tree))
    interfaces = pyatspi.listInterfaces(tree)
    if "Selection" in interfaces:
        ok = tree.querySelection().selectChild(index)
    else:
        table = tree.queryTable()
        row = next(r for r in range(table.nRows) if table.getAccessibleAt(r, 0).name == name)
        ok = table.addRowSelection(row)
    if not ok:
        raise Failure(f"the tree refused to select {name!r}")
    wait_for(f"{name!r} selected", lambda: has_state(cells[index], pyatspi.STATE_SELECTED))
    return cells[index]


def typical_answers(w):
    """The typical run's answers, by the forms' titles: carbonation only, the entered values."""

    def selection(form):
        c = "vorla::ui::CSelectMethodDlg"
        check(need(form, "radio button", name=w.name(c, "入力値に基づく照査")))
        check(need(form, "check box", name=w.name(c, "中性化に関する照査")))
        for other in ("塩化物イオンに対する照査", "凍結融解作用に関する照査", "水密性の照査"):
            uncheck(need(form, "check box", name=w.name(c, other)))
        return need(form, "push button", name="OK")

    def common_items(form):
        c = "vorla::ui::CCommonItemsDlg"
        set_entry(form, joined(w.name(c, "構造物の設計耐用年数 t "), w.name(c, "ｔ =")), "100")
        set_entry(form, joined(w.name(c, "構造物の設計かぶり c "), w.name(c, "ｃ =")), "30")
        check(need(form, "radio button", name=w.name(c, "一般")))
        check(need(form, "radio button",
                   name=w.name(c, "設計箇所が構造物の上面以外の部位\u3000\u3000 γc = 1．0")))
        return default_button(form)

    def carbonation(form):
        c = "vorla::ui::CCarbonationDlg"
        check(need(form, "radio button", name=w.name(c, "乾燥しがたい環境\u3000（北向きの面など）")))
        set_entry(form, joined(w.name(c, "αdの安全係数\u3000γcb\u3000"), w.name(c, "γcb\u3000=")),
                  "1.15")
        ck = need(form, "text",
                  name=joined(w.name(c, "中性化残り\u3000c_k "), w.name(c, "c_k\u3000=")))
        wait_for("ck of 10 mm", lambda: text_of(ck) == "10")
        ck.queryEditableText().setTextContents("99")
        if text_of(ck) != "10":
            raise Failure("the read-only ck entry took an edit")
        return default_button(form)

    def strength(form):
        c = "vorla::ui::CStrengthDlg"
        mix = w.name(c, "セメントの配合")
        set_entry(form, joined(mix, w.name(c, "水")), "165")
        set_entry(form, joined(mix, "OPC"), "300")
        set_entry(form, joined(mix, w.name(c, "フライ\u3000アッシュ")), "0")
        set_entry(form, joined(mix, w.name(c, "高炉\u3000スラグ")), "0")
        set_entry(form, w.name(c, "コンクリートの設計基準強度 f'ck"), "24")
        set_entry(form, joined(w.name(c, "強度計算の係数"), "a"), "-14.6")
        set_entry(form, joined(w.name(c, "強度計算の係数"), "b"), "24.5")
        set_entry(form, w.name(c, "強度の変動係数\u3000V(%)"), "10")
        return default_button(form)

    def carbonation_rate(form):
        c = "vorla::ui::CCarbRateDlg"
        set_entry(form, w.name(c, "αpの精度に対する安全係数\u3000γp\u3000"), "1.1")
        set_entry(form, joined(w.name(c, "予測値の回帰式"), "a"), "-3.57")
        set_entry(form, joined(w.name(c, "予測値の回帰式"), "b"), "9.0")
        return default_button(form)

    return {
        w("vorla::ui::CSelectMethodDlg", "照査方法･照査項目の選択"): selection,
        w("vorla::ui::CCommonItemsDlg", "共通事項の入力"): common_items,
        w("vorla::ui::CCarbonationDlg", "2．2\u3000中性化に関する照査"): carbonation,
        w("vorla::ui::CStrengthDlg", "6．4．2\u3000強度の照査"): strength,
        w("vorla::ui::CCarbRateDlg", "6．4．3\u3000中性化速度係数の照査"): carbonation_rate,
    }


def expected_results(w):
    """The result boxes of the typical run, by their names (panel title and box label)."""
    def carbonation(label):
        return joined(w("PanelTitle", "中性化速度係数"), w("BoxLabel", label))

    def strength(label):
        return joined(w("PanelTitle", "コンクリートの強度"), label)

    return {
        carbonation("ylim\u3000限界深さ"): "20.00",
        carbonation("ｙd\u3000中性化深さ"): "20.00",
        carbonation("αd\u3000設計値"): "1.74",
        carbonation("αk\u3000特性値"): "1.74",
        carbonation("αp\u3000予測値"): "1.38",
        carbonation("照査結果"): "OK",
        strength(w("BoxLabel", "水結合材比")): "0.55",
        strength("f'cp"): "29.95",  # a symbol, the same in every language
        strength(w("BoxLabel", "照査結果")): "OK",
    }


def run(executable, language):
    program = Program(executable, language=language)
    w = program.words
    try:
        frame = program.frame
        tree = need(frame, "tree", name=w("vorla::ui::StepTreeWidget", "照査の手順"))
        root_name = w("StepTree", "耐久性照査プログラム")
        start = reachable(need(frame, "push button",
                               name=w.name("vorla::ui::CVorlaView", "開始（&S）")))
        # The run begins at the root, chosen through assistive technology.
        select_tree_item(tree, root_name)
        press(start, "Press")
        answers = typical_answers(w)
        met = answer_run(program, answers)
        unmet = [title for title in answers if title not in met]
        if unmet:
            raise Failure(f"the run did not show {unmet}; it showed {met}")

        # The run has ended with the root selected again.
        root = next(c for c in (tree.getChildAtIndex(i) for i in range(tree.childCount))
                    if c.name == root_name)
        wait_for("the root selected after the run", lambda: has_state(root, pyatspi.STATE_SELECTED))

        expected = expected_results(w)

        def wrong_results():
            wrong = []
            for name, value in expected.items():
                shown = text_of(need(frame, "text", name=name))
                if shown != value:
                    wrong.append(f"{name}: {shown!r}, expected {value!r}")
            return wrong

        wrong = wrong_results()
        if wrong:
            raise Failure("results:\n  " + "\n  ".join(wrong))
        all_english(w, frame)
        one_key_each(controls(frame), frame.name)

        # The boxes are read-only: no edit through EditableText changes a verdict or a value.
        carbonation = w("PanelTitle", "中性化速度係数")
        for name in (joined(carbonation, w("BoxLabel", "照査結果")),
                     joined(carbonation, w("BoxLabel", "αp\u3000予測値"))):
            node = need(frame, "text", name=name)
            before = text_of(node)
            if (not has_state(node, pyatspi.STATE_READ_ONLY)
                    or has_state(node, pyatspi.STATE_EDITABLE)):
                raise Failure(f"{name!r} is not marked read-only")
            editable = node.queryEditableText()
            editable.setTextContents("NG")
            editable.insertText(0, "NG", 2)
            editable.deleteText(0, len(before))
            if text_of(node) != before:
                raise Failure(f"{name!r} took an edit: {text_of(node)!r} instead of {before!r}")

        # A run begins where the tree selection stands: from the performance verification,
        # every form passed with the values it shows, the results stay the same.
        performance = w("StepTree", "<6章4節> 性能照査")
        select_tree_item(tree, performance)
        press(start, "Press")
        met = answer_run(program, {})
        strength_title = w("vorla::ui::CStrengthDlg", "6．4．2\u3000強度の照査")
        if not met or met[0] != strength_title:
            raise Failure(f"the run from {performance!r} showed {met}")
        wrong = wrong_results()
        if wrong:
            raise Failure("results after the run with the shown values:\n  " + "\n  ".join(wrong))

        # Aborted at its first form, the strength step.
        select_tree_item(tree, performance)
        press(start, "Press")
        form = program.dialog(strength_title)
        next_form(program, form,
                  need(form, "push button", name=w.name("vorla::ui::StepDialog", "中断")))
        # The run's results are in no exercise file: quitting asks first; No quits.
        program.end(reply="いいえ(&N)")
        print(f"typical run through AT-SPI ({language}): results as expected, read-only boxes "
              "refused edits")
    finally:
        program.close()


def script_main(run, usage, count):
    """A script's entry: run() over the command line's `count` arguments and the language
    (--language=ja|en, Japanese unless given); 2 for a wrong command line (with the usage),
    1 for a failure."""
    arguments = sys.argv[1:]
    language = "ja"
    options = [a for a in arguments if a.startswith("--language=")]
    arguments = [a for a in arguments if not a.startswith("--language=")]
    if options:
        language = options[-1].split("=", 1)[1]
    if len(arguments) != count or language not in LANGUAGES:
        print(usage, file=sys.stderr)
        return 2
    try:
        run(*arguments, language=language)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(script_main(run, __doc__, 1))
