"""Reading the program's AT-SPI tree as a screen reader does: the showing nodes with their roles, names,
descriptions, states and actions."""

import unicodedata
from dataclasses import dataclass, field

import pyatspi

TEXT_ROLES = {pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_TEXT, pyatspi.ROLE_PARAGRAPH,
              pyatspi.ROLE_HEADING}


@dataclass
class Node:
    accessible: object
    role: int
    role_name: str
    name: str
    description: str
    focusable: bool
    focused: bool
    checked: bool
    actions: list
    ancestors: list = field(default_factory=list)  # names of the named nodes around it, outermost first

    def press(self):
        action = self.accessible.queryAction()
        for i in range(action.nActions):
            if action.getName(i) == "Press":
                return action.doAction(i)
        raise AssertionError("%s has no Press action" % self)

    def __str__(self):
        return "%s %r" % (self.role_name, self.name)


def private_use(text):
    return [c for c in text if unicodedata.category(c) == "Co"]


def speakable(text):
    return any(c.isalnum() and unicodedata.category(c) != "Co" for c in text)


def showing_nodes(application):
    """Every showing node under the application, depth first in the tree's order."""
    found = []

    def walk(accessible, ancestors):
        try:
            states = accessible.getState()
        except Exception:  # a node that went away while being read
            return
        if not states.contains(pyatspi.STATE_SHOWING):
            return
        actions = []
        try:
            action = accessible.queryAction()
            actions = [action.getName(i) for i in range(action.nActions)]
        except NotImplementedError:
            pass
        node = Node(accessible, accessible.getRole(), accessible.getRoleName(), accessible.name or "",
                    accessible.description or "", states.contains(pyatspi.STATE_FOCUSABLE),
                    states.contains(pyatspi.STATE_FOCUSED), states.contains(pyatspi.STATE_CHECKED), actions,
                    list(ancestors))
        found.append(node)
        inner = ancestors + [node.name] if node.name else ancestors
        for i in range(accessible.childCount):
            child = accessible.getChildAtIndex(i)
            if child is not None:
                walk(child, inner)

    for i in range(application.childCount):
        walk(application.getChildAtIndex(i), [])
    return found


def find(nodes, name, roles=None):
    return [n for n in nodes if n.name == name and (roles is None or n.role in roles)]
