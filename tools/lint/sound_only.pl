# Pass one: the file's own helpers whose body is a sound, called by name in it; pass two: the functions and the
# lambdas whose body is a sound or one of those helpers.
my $call = 'Taps::Play\w*\(\)|SoundMgr::SoundPlay\([\w:]*\)';
my @helpers;
while (/^\s*(?:static\s+)?void\s+(\w+)\(\)\s*\{\s*(?:$call);\s*\}/mg) { push @helpers, $1 }
my $named = join '|', map { quotemeta } @helpers;
my $sound = $named ? qr/\{\s*(?:$call|(?:$named)\(\));\s*\}/ : qr/\{\s*(?:$call);\s*\}/;
my %helper = map { $_ => 1 } @helpers;
while (/(\w+)\s*\([^()]*\)\s*(?:const\s*)?(?:override\s*)?$sound/g) {
    print "$ARGV $1\n" unless $helper{$1} || $1 =~ /^(if|for|while|switch)$/;
}
print "$ARGV lambda\n" while /(?<!\+=)\s\[[^\]]*\]\s*\([^()]*\)\s*(?:mutable\s*)?$sound/g;
