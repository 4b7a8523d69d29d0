#!/usr/bin/env python3
"""The typical run of the program driven only through AT-SPI, as a screen reader's client
drives it: carbonation only, verification of the entered values, from the root of the tree.

Entries are set through EditableText, buttons pressed through Action, the tree item chosen
through Selection (or, where the toolkit's bridge offers no Selection on the tree, through
Table), the result boxes read through Text. The results are checked, and so is that the
read-only boxes refuse an edit.

Usage: typical_run.py VORLA_EXECUTABLE. Needs a display and a session bus with the
accessibility bus (run_typical_run.sh makes both). Every wait is on a condition, with a
generous bound (VORLA_ATSPI_TIMEOUT seconds, default 120), since the machine may be loaded.
"""

import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

TIMEOUT = float(os.environ.get("VORLA_ATSPI_TIMEOUT", "120"))


class Failure(Exception):
    pass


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


def has_state(node, state):
    return fresh(node).getState().contains(state)


def press(node, action=None):
    """Runs the node's action (by name, or its first) through the Action interface."""
    acts = node.queryAction()
    names = [acts.getName(i) for i in range(acts.nActions)]
    index = names.index(action) if action else 0
    if not acts.doAction(index):
        raise Failure(f"{node.name!r}: action {names[index]!r} was refused")


def text_of(node):
    return fresh(node).queryText().getText(0, -1)


def set_entry(dialog, contains, value):
    """Writes the value into the entry through EditableText and reads it back through Text."""
    entry = need(dialog, "text", contains=contains)
    if not entry.queryEditableText().setTextContents(value):
        raise Failure(f"{entry.name!r} refused {value!r}")
    wait_for(f"{entry.name!r} to read {value!r}", lambda: text_of(entry) == value)


def check(button):
    """Presses a radio button or check box unless it is already checked."""
    if not has_state(button, pyatspi.STATE_CHECKED):
        press(button)
    wait_for(f"{button.name!r} checked", lambda: has_state(button, pyatspi.STATE_CHECKED))


def uncheck(button):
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


class Program:
    def __init__(self, executable, *arguments):
        start_accessibility_bus()
        self.scratch = tempfile.TemporaryDirectory(prefix="vorla-atspi-")
        env = dict(os.environ)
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
        for window in self.windows():
            if (window is not None and has_state(window, pyatspi.STATE_SHOWING)
                    and window.getRoleName() in ("alert", "dialog")):
                return window
        return None

    def end(self, reply=None):
        """Ends the program with the form's End button; it must exit with status 0 (in the
        sanitizer build that includes no leak and no other finding). With a reply, the
        question whether to save the run as an exercise file comes first and is answered
        with the button of that text."""
        press(need(self.frame, "push button", name="終了"), "Press")
        if reply:
            box = wait_for("the question whether to save", self.alert)
            press(need(box, "push button", contains=reply))
        try:
            status = self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after 終了")
        if status != 0:
            raise Failure(f"the program ended with status {status}")

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.scratch.cleanup()


def next_form(program, dialog, button="次へ"):
    """Presses the button; the form has gone when its window is hidden or, as the forms of a
    run are shown in one window, when the window shows the next form."""
    title = dialog.name
    press(need(dialog, "push button", contains=button))
    wait_for(f"{title!r} to close", lambda: not has_state(dialog, pyatspi.STATE_SHOWING)
             or fresh(dialog).name != title)


def select_tree_item(tree, name):
    """Chooses the item through Selection where the tree offers it, else through Table."""
    cells = [tree.getChildAtIndex(i) for i in range(tree.childCount)]
    index = next(i for i, c in enumerate(cells) if c is not None and c.name == name)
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


def box(program, name):
    return need(program.frame, "text", name=name)


def run(executable):
    program = Program(executable)
    try:
        frame = program.frame
        tree = need(frame, "tree", name="照査の手順")
        # The run begins at the root, chosen through assistive technology.
        select_tree_item(tree, "耐久性照査プログラム")
        press(need(frame, "push button", contains="開始"), "Press")

        form = program.dialog("照査方法･照査項目の選択")
        check(need(form, "radio button", name="入力値に基づく照査"))
        check(need(form, "check box", name="中性化に関する照査"))
        for other in ("塩化物イオンに対する照査", "凍結融解作用に関する照査", "水密性の照査"):
            uncheck(need(form, "check box", name=other))
        next_form(program, form, "OK")

        form = program.dialog("共通事項の入力")
        set_entry(form, "耐用年数", "100")
        set_entry(form, "かぶり", "30")
        check(need(form, "radio button", name="一般"))
        check(need(form, "radio button", contains="上面以外"))
        next_form(program, form)

        form = program.dialog("2．2　中性化に関する照査")
        check(need(form, "radio button", contains="乾燥しがたい環境"))
        set_entry(form, "γcb", "1.15")
        ck = need(form, "text", contains="中性化残り")
        wait_for("ck of 10 mm", lambda: text_of(ck) == "10")
        ck.queryEditableText().setTextContents("99")
        if text_of(ck) != "10":
            raise Failure("the read-only ck entry took an edit")
        next_form(program, form)

        form = program.dialog("6．4．2　強度の照査")
        set_entry(form, "セメントの配合 水", "165")
        set_entry(form, "セメントの配合 OPC", "300")
        set_entry(form, "セメントの配合 フライ", "0")
        set_entry(form, "セメントの配合 高炉", "0")
        set_entry(form, "f'ck", "24")
        set_entry(form, " a", "-14.6")
        set_entry(form, " b", "24.5")
        set_entry(form, "変動係数", "10")
        next_form(program, form)

        form = program.dialog("6．4．3　中性化速度係数の照査")
        set_entry(form, "γp", "1.1")
        set_entry(form, "回帰式 a", "-3.57")
        set_entry(form, "回帰式 b", "9.0")
        next_form(program, form)

        # The run has ended when the main window takes input again and the root is selected.
        root = next(c for c in (tree.getChildAtIndex(i) for i in range(tree.childCount)) if c.name == "耐久性照査プログラム")
        wait_for("the end of the run", lambda: has_state(frame, pyatspi.STATE_SENSITIVE)
                 and has_state(root, pyatspi.STATE_SELECTED)
                 and not any(w is not None and w.getRoleName() == "dialog" and has_state(w, pyatspi.STATE_SHOWING)
                             for w in program.windows()))

        expected = {
            "中性化速度係数 ylim\u3000限界深さ": "20.00",
            "中性化速度係数 ｙd\u3000中性化深さ": "20.00",
            "中性化速度係数 αd\u3000設計値": "1.74",
            "中性化速度係数 αk\u3000特性値": "1.74",
            "中性化速度係数 αp\u3000予測値": "1.38",
            "中性化速度係数 照査結果": "OK",
            "コンクリートの強度 水結合材比": "0.55",
            "コンクリートの強度 f'cp": "29.95",
            "コンクリートの強度 照査結果": "OK",
        }
        wrong = []
        for name, value in expected.items():
            node = box(program, name)
            shown = text_of(node)
            if shown != value:
                wrong.append(f"{name}: {shown!r}, expected {value!r}")
        if wrong:
            raise Failure("results:\n  " + "\n  ".join(wrong))

        # The boxes are read-only: no edit through EditableText changes a verdict or a value.
        for name in ("中性化速度係数 照査結果", "中性化速度係数 αp\u3000予測値"):
            node = box(program, name)
            before = text_of(node)
            if not has_state(node, pyatspi.STATE_READ_ONLY) or has_state(node, pyatspi.STATE_EDITABLE):
                raise Failure(f"{name!r} is not marked read-only")
            editable = node.queryEditableText()
            editable.setTextContents("NG")
            editable.insertText(0, "NG", 2)
            editable.deleteText(0, len(before))
            if text_of(node) != before:
                raise Failure(f"{name!r} took an edit: {text_of(node)!r} instead of {before!r}")

        # A run begins where the tree selection stands: an item chosen through assistive
        # technology is where Start begins, here the strength step.
        select_tree_item(tree, "<6章4節> 性能照査")
        press(need(frame, "push button", contains="開始"), "Press")
        form = program.dialog("6．4．2　強度の照査")
        next_form(program, form, "中断")
        # The run's results are in no exercise file: quitting asks first; No quits.
        program.end(reply="いいえ")
        print("typical run through AT-SPI: results as expected, read-only boxes refused edits")
    finally:
        program.close()


def script_main(run, usage, count):
    """A script's entry: run() over the command line's `count` arguments; 2 for a wrong
    command line (with the usage), 1 for a failure."""
    if len(sys.argv) != count + 1:
        print(usage, file=sys.stderr)
        return 2
    try:
        run(*sys.argv[1:])
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(script_main(run, __doc__, 1))
