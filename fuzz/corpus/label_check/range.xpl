Byte 25 Bit 0 x

more
