"""User-interface pictures, sized in pixels of a 1080 x 1920 reference canvas."""


def build(write):
    return []
