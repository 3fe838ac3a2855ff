"""Drives and reads the running program through AT-SPI alone, as a screen reader does.

    atspi_read.py PID

PID is the program's process, already started on the accessibility bus. Every object
is found by its role and its name (or, for a label that shows content, by the role
written into its description); buttons are pressed by their Action, fields filled
through EditableText, spin boxes through Value, and the table is read through the
Table interface. Every wait is bounded and says what it waited for. Exit status 0
when every check held, 1 otherwise; everything read is printed.
"""

import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402

failures = []


class Timeout(Exception):
    pass


def fail(message):
    print("FAIL: " + message, flush=True)
    failures.append(message)


def check(condition, message):
    if not condition:
        fail(message)
    return condition


def wait_for(what, probe, limit=10.0):
    """Polls probe() until it returns something true, at most limit seconds."""
    end = time.monotonic() + limit
    while True:
        try:
            value = probe()
        except Exception:  # an object that went away while being read: try again
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise Timeout("waited %.0f s for %s" % (limit, what))
        time.sleep(0.05)


# ---- Finding objects ---------------------------------------------------------------


def fresh(acc):
    acc.clearCache()
    return acc


def showing(acc):
    return fresh(acc).getState().contains(pyatspi.STATE_SHOWING)


def descendants(root, pred):
    """Every showing descendant of root for which pred holds, depth first."""
    found = []

    def walk(acc):
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is None or not showing(child):
                continue
            if pred(child):
                found.append(child)
            walk(child)

    walk(root)
    return found


def one(root, role, name=None, description=None, what=None):
    """The one showing descendant of root of this role and name (or description)."""

    def pred(acc):
        return (
            acc.getRole() == role
            and (name is None or acc.name == name)
            and (description is None or acc.description == description)
        )

    hits = descendants(root, pred)
    if len(hits) > 1:
        raise AssertionError("%d objects match %s" % (len(hits), what or name or description))
    return hits[0] if hits else None


def find(root, role, name=None, description=None, limit=10.0):
    what = "%s %s" % (pyatspi.Role._enum_lookup.get(role, role), repr(name or description))
    return wait_for(what, lambda: one(root, role, name, description, what), limit)


def window(app, name, limit=10.0):
    """The application's showing top-level window of this name (its title)."""

    def probe():
        for i in range(fresh(app).childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.name == name and showing(w):
                return w
        return None

    return wait_for("the window %r" % name, probe, limit)


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("press", "click"):
        for i, n in enumerate(names):
            if n.lower() == wanted:
                action.doAction(i)
                return
    raise AssertionError("%r offers no press action, only %s" % (button.name, names))


def set_text(field, text):
    field.queryEditableText().setTextContents(text)
    wait_for("the field %r to hold %r" % (field.name, text), lambda: field_text(field) == text)


def field_text(field):
    t = fresh(field).queryText()
    return t.getText(0, t.characterCount)


def name_of(acc):
    return fresh(acc).name


# ---- The program -------------------------------------------------------------------


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)

    def probe():
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid:
                return app
        return None

    return wait_for("the program (process %d) on the accessibility bus" % pid, probe, 20)


def dump(acc, depth=0):
    """Prints the tree under acc, without the table's cells: what a failed wait saw."""
    fresh(acc)
    line = "%s %r desc=%r children=%d"
    print("  " * depth + line % (acc.getRoleName(), acc.name, acc.description, acc.childCount))
    for i in range(acc.childCount):
        c = acc.getChildAtIndex(i)
        if c is not None and c.getRole() != pyatspi.ROLE_TABLE_CELL:
            dump(c, depth + 1)


def area_of(box):
    return box.x, box.y, box.width, box.height


def labelled_by(acc):
    """The names of the objects that label acc, as a screen reader finds its caption."""
    names = []
    for relation in fresh(acc).getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


# ---- The steps ---------------------------------------------------------------------

SIZE = 7
KEYS = (5, 12, 19)


def table_name(size, keys):
    def count(n, one, few, many):
        return "%d %s" % (n, one if n == 1 else few if 2 <= n <= 4 else many)

    return "Zatvorené hešovanie, %s, %s" % (
        count(size, "miesto", "miesta", "miest"),
        count(keys, "kľúč", "kľúče", "kľúčov"),
    )


def answer_message_boxes(app, seen):
    """Presses OK in any message box that has come up, and notes what it said."""
    for i in range(fresh(app).childCount):
        w = app.getChildAtIndex(i)
        if w is None or w.getRole() not in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
            continue
        if w.name == "Nastavenia hešovania" or not showing(w):
            continue
        ok = one(w, pyatspi.ROLE_PUSH_BUTTON, "OK")
        if ok is not None:
            texts = [l.name for l in descendants(w, lambda a: a.getRole() == pyatspi.ROLE_LABEL)]
            seen.append(" / ".join(t for t in texts if t))
            # A press is a short animated click: pressed again before it ends, the
            # click would wait on.
            press(ok)
            wait_for("the message box %r to close" % seen[-1], lambda: not showing(w))


def start_table(app, main_window):
    press(find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Spustiť hešovanie"))
    settings = window(app, "Nastavenia hešovania")
    size_field = find(settings, pyatspi.ROLE_TEXT, "Veľkosť poľa:")
    # The lists are named by their current item; their captions come as relations.
    for caption in ("Forma hešovania:", "Hešovacia funkcia:", "Riešenie kolízií:"):
        lists = descendants(settings, lambda a: a.getRole() == pyatspi.ROLE_COMBO_BOX)
        check(
            any(caption in labelled_by(l) for l in lists),
            "no list of the settings dialog is labelled by %r" % caption,
        )
    set_text(size_field, str(SIZE))
    press(find(settings, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_for("the settings dialog to close", lambda: not showing(settings))
    table = find(main_window, pyatspi.ROLE_TABLE)
    wait_for(
        "the table to be named %r" % table_name(SIZE, 0),
        lambda: name_of(table) == table_name(SIZE, 0),
    )
    return table


def add_keys(app, main_window, table):
    field = find(main_window, pyatspi.ROLE_TEXT, "Číslo:")
    add = find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Pridať")
    boxes = []
    for n, key in enumerate(KEYS, 1):
        set_text(field, str(key))
        press(add)
        expected = table_name(SIZE, n)

        def added():
            answer_message_boxes(app, boxes)
            return name_of(table) == expected

        wait_for("the table to be named %r after adding %d" % (expected, key), added)
    for text in boxes:
        print("message box answered: " + text)
    check(not boxes, "adding %s brought up %d message box(es)" % (KEYS, len(boxes)))


def read_table(table):
    """Reads every cell and checks that the cells, their indexes and their places agree."""
    name = name_of(table)
    print("table: %r" % name)
    check(name == table_name(SIZE, len(KEYS)), "the table is named %r" % name)
    t = table.queryTable()
    rows, columns = t.nRows, t.nColumns
    headers = [t.getColumnDescription(c) for c in range(columns)]
    print("rows %d, columns %d: %s" % (rows, columns, headers))
    check(rows == SIZE, "%d rows, expected %d" % (rows, SIZE))
    check(headers == ["Pozícia", "Obsah"], "the columns are %s" % headers)
    # Linear probing with h(k) = k mod 7: 5 stays home, 12 moves on to 6, 19 past 5 and 6 to 0.
    expected = {r: [str(r), "prázdne"] for r in range(SIZE)}
    expected[0][1], expected[5][1], expected[6][1] = "19", "5", "12"
    children = fresh(table).childCount
    area = table.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print("%d children, on the screen at %d,%d, %d x %d" % (children, *area_of(area)))
    indexes = {}
    cells = {}
    for r in range(rows):
        for c in range(columns):
            cell = t.getAccessibleAt(r, c)
            if not check(cell is not None, "no cell at (%d, %d)" % (r, c)):
                continue
            cells[r, c] = cell.name
            index = t.getIndexAt(r, c)
            back = (t.getRowAtIndex(index), t.getColumnAtIndex(index))
            print("  (%d, %d) index %2d -> %s: %r" % (r, c, index, back, cell.name))
            where = "(%d, %d)" % (r, c)
            is_cell = cell.getRole() == pyatspi.ROLE_TABLE_CELL
            check(is_cell, "%s is a %s" % (where, cell.getRoleName()))
            # The index is the cell's place among the table's children, whatever else
            # (headers) the children hold: it must lead back to the same cell and place.
            check(back == (r, c), "index %d of %s gives back %s" % (index, where, back))
            check(0 <= index < children, "index %d of %s, %d children" % (index, where, children))
            child = table.getChildAtIndex(index) if 0 <= index < children else None
            same = child is not None and child.path == cell.path
            check(same, "child %d is not %s" % (index, where))
            other = indexes.get(index)
            check(other is None, "%s shares index %d with %s" % (where, index, other))
            indexes[index] = (r, c)
            # Where a screen reader's review or a magnifier looks for the cell.
            box = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            inside = (
                box.width > 0 and box.height > 0
                and area.x <= box.x and box.x + box.width <= area.x + area.width
                and area.y <= box.y and box.y + box.height <= area.y + area.height
            )
            check(inside, "%s is at %d,%d, %d x %d, outside the table" % (where, *area_of(box)))
            if c == 1 and inside:
                # The slot's box under the mouse is read as that slot's content.
                x, y = box.x + box.width // 2, box.y + box.height // 2
                hit = table.queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)
                check(
                    hit is not None and hit.path == cell.path,
                    "the point %d,%d of %s reads %r" % (x, y, where, hit.name if hit else None),
                )
            if r < SIZE and c < 2:
                want = expected[r][c]
                check(cell.name == want, "%s reads %r, expected %r" % (where, cell.name, want))
    return {r: cells.get((r, 1)) for r in range(rows)}


# The verdicts of an answer, in the practice window's words.
RIGHT = "Správne."
WRONG = re.compile(r"^Chyba\. Správne je (\d+): \S")
OUTCOMES = {
    "Pridať": ("Odmietne sa: číslo už v tabuľke je.", "Číslo sa uloží."),
    "Odstrániť": ("Číslo sa odstráni.", "Odmietne sa: číslo v tabuľke nie je."),
    "Nájsť": ("Číslo sa nájde.", "Odmietne sa: číslo v tabuľke nie je."),
}


class Practice:
    def __init__(self, app, main_window):
        press(find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Precvičovanie"))
        w = window(app, "Precvičovanie")
        self.window = w
        self.task = find(w, pyatspi.ROLE_LABEL, description="Zadanie")
        self.question = find(w, pyatspi.ROLE_LABEL, description="Otázka")
        self.verdict = find(w, pyatspi.ROLE_LABEL, description="Hodnotenie odpovede")
        self.outcome = find(w, pyatspi.ROLE_LABEL, description="Výsledok operácie")
        self.answers = find(w, pyatspi.ROLE_LIST, "Zodpovedané kroky")
        self.field = find(w, pyatspi.ROLE_TEXT, "Odpoveď")
        self.answer_button = find(w, pyatspi.ROLE_PUSH_BUTTON, "Odpovedať")
        self.number = find(w, pyatspi.ROLE_LABEL, description="Číslo úlohy a kód")
        self.app = app
        self.boxes = []

    def answer_boxes(self):
        """Presses OK in a message box that has come up; false, so a wait goes on."""
        seen = len(self.boxes)
        answer_message_boxes(self.app, self.boxes)
        for text in self.boxes[seen:]:
            print("  message box answered: %r" % text)
        return False

    def start(self, how):
        """Starts a task by pressing what how() gives; its operation and number."""
        before = name_of(self.task)
        press(how())
        wait_for("a new task", lambda: name_of(self.question).endswith("?") and name_of(self.task))
        task = name_of(self.task)
        print("task: %r (%s; before: %r)" % (task, name_of(self.number), before))
        m = re.fullmatch(r"(Pridať|Odstrániť|Nájsť) (\d+)", task)
        if not m:
            raise AssertionError("the task reads %r" % task)
        return m.group(1), int(m.group(2))

    def own_task(self, number):
        """The student's own task: the operation list keeps its first item, Pridať."""
        set_text(find(self.window, pyatspi.ROLE_TEXT, "Číslo vlastnej úlohy"), str(number))
        return self.start(lambda: find(self.window, pyatspi.ROLE_PUSH_BUTTON, "Zadať úlohu"))

    def coded_task(self, code):
        set_text(find(self.window, pyatspi.ROLE_TEXT, "Kód úloh"), str(code))
        return self.start(lambda: find(self.window, pyatspi.ROLE_PUSH_BUTTON, "Použiť kód"))

    def answered(self):
        return fresh(self.answers).childCount

    def give(self, text=None, button=None):
        """Answers the question in the field, or by a choice's button; the verdict read."""
        count = self.answered()
        if button is None:
            set_text(self.field, text)
            press(self.answer_button)
        else:
            press(button)
        wait_for("the answer to be listed", lambda: self.answered() > count)
        line = self.answers.getChildAtIndex(self.answered() - 1).name
        verdict = name_of(self.verdict)
        print("  answered %r: listed %r, verdict %r" % (text or button.name, line, verdict))
        check(verdict == RIGHT or WRONG.match(verdict), "the verdict reads %r" % verdict)
        return verdict

    def choice(self, words):
        buttons = descendants(
            self.window,
            lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and re.fullmatch(r"\d\. .*", a.name),
        )
        for b in buttons:
            if b.name.split(". ", 1)[1] == words:
                return b
        raise AssertionError("no choice %r among %s" % (words, [b.name for b in buttons]))


def practise(app, main_window, contents):
    """A task answered right to its end, a choice and a message box among its steps,
    and a task of a fixed code answered wrong at its first step."""
    p = Practice(app, main_window)
    stored = {int(v) for v in contents.values() if v and v.isdigit()}

    # 12 is stored already: its probes reach it at slot 6, then "Čo sa stane?" asks
    # for the refusal, and adding it in the main window warns in a message box.
    operation, key = p.own_task(12)
    home = key % SIZE
    steps = 0
    while True:
        question = name_of(p.question)
        print("question: %r" % question)
        if question == "Úloha je hotová.":
            break
        steps += 1
        if steps > 2 * SIZE + 2:
            raise AssertionError("the task asks more than %d questions" % (steps - 1))
        probe = re.fullmatch(r"Skúška i = (\d+): ktorá pozícia príde na rad\?", question)
        if question == "Domovská pozícia: h(%d) = ?" % key:
            verdict = p.give(str(home))
        elif probe:
            verdict = p.give(str((home + int(probe.group(1))) % SIZE))
        elif question == "Čo sa stane?":
            there, absent = OUTCOMES[operation]
            verdict = p.give(button=p.choice(there if key in stored else absent))
        else:
            raise AssertionError("an unknown question %r" % question)
        check(verdict == RIGHT, "a right answer to %r is judged %r" % (question, verdict))
        # The last step carries the operation out in the main window, whose message
        # boxes come up before the practice window shows the end.
        wait_for(
            "the next question",
            lambda: p.answer_boxes() or name_of(p.question) != question or name_of(p.outcome),
        )
    outcome = wait_for("the outcome", lambda: name_of(p.outcome))
    print("outcome: %r" % outcome)
    check("pozícii 6" in outcome, "the outcome of adding 12 again reads %r" % outcome)
    check(len(p.boxes) == 1, "adding 12 again warned in %d message boxes" % len(p.boxes))
    p.boxes.clear()

    # The home slot answered one slot off: the verdict names the right one.
    operation, key = p.coded_task(1234)
    question = name_of(p.question)
    print("question: %r" % question)
    check(question == "Domovská pozícia: h(%d) = ?" % key, "the first question: %r" % question)
    home = key % SIZE
    verdict = p.give(str((home + 1) % SIZE))
    m = WRONG.match(verdict)
    check(m and int(m.group(1)) == home, "a wrong home slot: %r, right: %d" % (verdict, home))
    press(find(p.window, pyatspi.ROLE_PUSH_BUTTON, "Zavrieť"))
    wait_for("the practice window to close", lambda: not showing(p.window))


def experiment(app, main_window):
    press(find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Experiment"))
    w = window(app, "Experiment")
    size = find(w, pyatspi.ROLE_SPIN_BUTTON, "Veľkosť poľa m")
    # It opens with the settings of the table in the main window.
    m = size.queryValue().currentValue
    check(m == SIZE, "the experiment's size is %s, the table's %d" % (m, SIZE))
    tables = find(w, pyatspi.ROLE_SPIN_BUTTON, "Počet tabuliek na bod")
    tables.queryValue().currentValue = 20
    wait_for("20 tables a point", lambda: fresh(tables).queryValue().currentValue == 20)
    status = find(w, pyatspi.ROLE_LABEL, description="Stav")
    press(find(w, pyatspi.ROLE_PUSH_BUTTON, "Spustiť"))
    done = wait_for(
        "the experiment to finish",
        lambda: name_of(status) if name_of(status).startswith("Hotovo") else None,
        30,
    )
    print("experiment: %r" % done)
    m = re.fullmatch(r"Hotovo: (\d+) (tabuľka|tabuľky|tabuliek)\.", done)
    n = int(m.group(1)) if m else 0
    form = "tabuľka" if n == 1 else "tabuľky" if 2 <= n <= 4 else "tabuliek"
    check(m and n > 0 and n % 20 == 0 and m.group(2) == form, "the status reads %r" % done)
    press(find(w, pyatspi.ROLE_PUSH_BUTTON, "Zavrieť"))
    wait_for("the experiment window to close", lambda: not showing(w))


def close(main_window):
    """Closes the program with its own button: a table never saved asks nothing."""
    press(find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Zavrieť"))
    print("closed through the main window's Zavrieť")


program = None


def main():
    global program
    pid = int(sys.argv[1])
    app = program = application(pid)
    print("program on the accessibility bus: %r" % app.name, flush=True)
    main_window = window(app, "Hešovanie")
    table = start_table(app, main_window)
    add_keys(app, main_window, table)
    contents = read_table(table)
    practise(app, main_window, contents)
    experiment(app, main_window)
    close(main_window)
    return 0


if __name__ == "__main__":
    try:
        status = main()
    except (Timeout, AssertionError) as e:
        fail(str(e))
        status = 1
        if program is not None:
            print("---- the program's windows as read when it failed")
            try:
                dump(program)
            except Exception as e:
                print("(could not be read: %s)" % e)
    sys.exit(1 if failures else status)
