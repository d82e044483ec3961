"""How a thing to take stands out in a close-up: drawn lifted off what it lies on, over its own
soft shadow and ringed by a pale halo; and the faint mark it leaves once taken. Both paint the
thing's own outline with one-colour silhouette filters, so any drawing can be used as it is."""


def silhouette_filter(svg, colour, opacity, grow=0.0, blur=0.0, ring=False):
    """A filter that paints the shape of what it is applied to in one colour: grown by `grow`
    units, softened by `blur`; ring: only the rim `grow` units wide around the shape."""
    key = ("silhouette", colour, opacity, grow, blur, ring)
    if not hasattr(svg, "filter_defs"):
        svg.filter_defs = {}
    if key not in svg.filter_defs:
        ident = svg._id("f")
        parts = ['<filter id="%s" x="-25%%" y="-25%%" width="150%%" height="150%%">' % ident]
        shape = "SourceAlpha"
        if grow:
            parts.append('<feMorphology in="SourceAlpha" operator="dilate" radius="%s" result="grown"/>' % grow)
            shape = "grown"
        if ring:
            parts.append('<feComposite in="grown" in2="SourceAlpha" operator="out" result="rim"/>')
            shape = "rim"
        if blur:
            parts.append('<feGaussianBlur in="%s" stdDeviation="%s" result="soft"/>' % (shape, blur))
            shape = "soft"
        parts.append('<feFlood flood-color="%s" flood-opacity="%s" result="paint"/>' % (colour, opacity))
        parts.append('<feComposite in="paint" in2="%s" operator="in"/></filter>' % shape)
        svg.defs.append("".join(parts))
        svg.filter_defs[key] = ident
    return "url(#%s)" % svg.filter_defs[key]


LIFT = 8    # how far a thing to take stands up from what it lies on, in picture units


def lifted(svg, draw, shadow="#1d3550", halo="#fff4b8", lift=LIFT, shadow_opacity=0.4):
    """draw(svg) as a thing to take: lifted `lift` units over its own soft shadow (in the
    colour `shadow`, as opaque as `shadow_opacity`), ringed by a halo (in the colour `halo`),
    so that it reads as something to pick up."""
    svg.begin("translate(0,%s)" % (lift + 6), filter=silhouette_filter(svg, shadow, shadow_opacity, 2, 8))
    draw(svg)
    svg.end()
    svg.begin("translate(0,%s)" % -lift, filter=silhouette_filter(svg, halo, 0.95, 6, 2.5))
    draw(svg)
    svg.end()
    svg.begin("translate(0,%s)" % -lift)
    draw(svg)
    svg.end()


def taken_mark(svg, draw, shadow="#1d3550"):
    """Where a thing was taken from: its outline, faint, on what it lay on."""
    svg.begin(filter=silhouette_filter(svg, shadow, 0.12, 1, 1.5))
    draw(svg)
    svg.end()
    svg.begin(filter=silhouette_filter(svg, "#ffffff", 0.75, 3, 0, ring=True))
    draw(svg)
    svg.end()
