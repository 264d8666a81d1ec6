"""The bear traps Wendra leaves behind her after a search: the plain trap and the nightmare's
living one, as templates under an inactive root of their own, themselves marked active so that a
trap she drops shows at once. For now they are props to see where she has been; what a trap does
to whoever steps in it comes with the traps' own work."""

from kit import box, obj

RUST = ("rustedTrapIron", (0.24, 0.2, 0.17))
ORGANIC = ("livingTrapFleshyMetal", (0.34, 0.14, 0.13))


def trap(name, look):
    tex, col = look
    # A round plate with its two jaws sprung open to either side, all at the floor.
    return obj(name, active=True, children=[
        box("Plate", (0, 0.015, 0), (0.34, 0.03, 0.34), tex, col, mesh="cylinder", collider=False),
        box("JawL", (-0.15, 0.07, 0), (0.03, 0.1, 0.36), tex, col, rot=(0, 0, -35), collider=False),
        box("JawR", (0.15, 0.07, 0), (0.03, 0.1, 0.36), tex, col, rot=(0, 0, 35), collider=False),
    ])


def build(reg):
    reg.path("bearTrap", "TrapTemplates/BearTrap")
    reg.path("bearTrapOrganic", "TrapTemplates/BearTrapOrganic")
    return obj("TrapTemplates", active=False, children=[trap("BearTrap", RUST), trap("BearTrapOrganic", ORGANIC)])
