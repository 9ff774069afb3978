"""Reading of compiled Windows resource files (.res) and of the parts of them
that the program file carries: version information, icon groups and icons.
"""

import struct

RT_ICON = 3
RT_GROUP_ICON = 14
RT_VERSION = 16
RT_MANIFEST = 24


class Resource:
    def __init__(self, type_, name, language, data):
        self.type = type_          # int (ordinal) or str
        self.name = name           # int (ordinal) or str
        self.language = language
        self.data = data

    def __repr__(self):
        return f"<resource type={self.type!r} name={self.name!r} lang={self.language}>"


def _align4(n):
    return (n + 3) & ~3


def _name_or_id(buf, pos):
    """A resource type or name: 0xFFFF then an ordinal, or a UTF-16 string."""
    (first,) = struct.unpack_from("<H", buf, pos)
    if first == 0xFFFF:
        (ordinal,) = struct.unpack_from("<H", buf, pos + 2)
        return ordinal, pos + 4
    end = pos
    while struct.unpack_from("<H", buf, end)[0] != 0:
        end += 2
    return buf[pos:end].decode("utf-16-le"), end + 2


def read_res(buf):
    """All resources of a .res file, in file order, without the empty lead entry."""
    resources = []
    pos = 0
    while pos < len(buf):
        if len(buf) - pos < 32:
            raise ValueError(f"truncated resource header at offset {pos}")
        data_size, header_size = struct.unpack_from("<II", buf, pos)
        type_, p = _name_or_id(buf, pos + 8)
        name, p = _name_or_id(buf, p)
        p = _align4(p)
        _data_version, _flags, language, _version, _chars = struct.unpack_from(
            "<IHHII", buf, p)
        data_start = pos + header_size
        data = buf[data_start:data_start + data_size]
        if len(data) != data_size:
            raise ValueError(f"truncated resource data at offset {data_start}")
        if not (data_size == 0 and type_ == 0 and name == 0):
            resources.append(Resource(type_, name, language, data))
        pos = _align4(data_start + data_size)
    return resources


class VersionNode:
    def __init__(self, key, value_type, value, children):
        self.key = key
        self.value_type = value_type  # 0 binary, 1 text
        self.value = value            # bytes, or str for text values
        self.children = children


def read_version_node(buf, pos=0):
    """One node of a VS_VERSIONINFO tree and, recursively, its children."""
    length, value_length, value_type = struct.unpack_from("<HHH", buf, pos)
    end = pos + length
    key_end = pos + 6
    while struct.unpack_from("<H", buf, key_end)[0] != 0:
        key_end += 2
    key = buf[pos + 6:key_end].decode("utf-16-le")
    p = _align4(key_end + 2)
    if value_type == 1:  # text: the length counts UTF-16 characters
        raw = buf[p:p + 2 * value_length]
        value = raw.decode("utf-16-le")
        if value.endswith("\0"):
            value = value[:-1]
        p += 2 * value_length
    else:
        value = buf[p:p + value_length]
        p += value_length
    children = []
    p = _align4(p)
    while p < end:
        child, child_end = read_version_node(buf, p)
        children.append(child)
        p = _align4(child_end)
    return VersionNode(key, value_type, value, children), end


FIXED_FILE_INFO = ("signature", "struc_version", "file_version_ms",
                   "file_version_ls", "product_version_ms", "product_version_ls",
                   "file_flags_mask", "file_flags", "file_os", "file_type",
                   "file_subtype", "file_date_ms", "file_date_ls")


def fixed_file_info(raw):
    if len(raw) != 52:
        raise ValueError(f"VS_FIXEDFILEINFO is {len(raw)} bytes, not 52")
    return dict(zip(FIXED_FILE_INFO, struct.unpack("<13I", raw)))


def version_quad(ms, ls):
    return (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)


GROUP_ENTRY = ("width", "height", "colours", "reserved", "planes", "bit_count",
               "bytes", "id")


def group_icon_entries(raw):
    reserved, kind, count = struct.unpack_from("<HHH", raw, 0)
    if reserved != 0 or kind != 1:
        raise ValueError(f"not an icon group (reserved {reserved}, type {kind})")
    if len(raw) != 6 + 14 * count:
        raise ValueError(f"icon group of {len(raw)} bytes for {count} entries")
    entries = []
    for i in range(count):
        values = struct.unpack_from("<BBBBHHIH", raw, 6 + 14 * i)
        entry = dict(zip(GROUP_ENTRY, values))
        # In an icon directory a width or height of 0 means 256.
        entry["width"] = entry["width"] or 256
        entry["height"] = entry["height"] or 256
        entries.append(entry)
    return entries


BITMAP_INFO_HEADER = ("size", "width", "height", "planes", "bit_count",
                      "compression", "size_image", "x_ppm", "y_ppm",
                      "colours_used", "colours_important")


def bitmap_info_header(raw):
    if len(raw) < 40:
        raise ValueError("icon image shorter than a BITMAPINFOHEADER")
    return dict(zip(BITMAP_INFO_HEADER, struct.unpack_from("<IiiHHIIiiII", raw)))
